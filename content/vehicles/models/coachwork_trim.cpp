// Paint, lamps, bumpers and the rest of what makes a shell a car.
#include <utility>

#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

constexpr float kEndZone = 0.6f;  // m: how much of the shell counts as its nose or tail
// Marks lie three coats above the surface, clear of the seams, number discs and lamp surrounds at
// two. Layers at the same height would flicker through each other.
constexpr int kMarkCoat = 3;

// An outline that straddles the middle stands for itself; any other for a pair.
Shape onBothSides(const Shape& patch) {
    // The small tolerance lets an outline that starts right at the middle still count as one side.
    // A stripe from 0.04 to 0.22 is mirrored; one from -0.14 to 0.14 is not.
    return patch.bounds().min.x < -0.01f ? patch : patch.paired();
}

// Takes the lens of the +X side and returns the left lamp first, an order tailLamps relies on. The
// sign of standOff picks the end: positive puts the light ahead of the lens, negative behind it.
std::vector<Lamp> lampPair(const Shape& lens, Color light, float standOff) {
    const Bounds bounds = lens.bounds();
    const Vec3 at(bounds.centre().x, bounds.centre().y,
                  (standOff > 0 ? bounds.max.z : bounds.min.z) + standOff);
    return {{{-at.x, at.y, at.z}, light}, {at, light}};
}

}  // namespace

Shape Coachwork::nose() const {
    // Keeping only the last stretch stops an outline meant for the nose from landing on surfaces
    // further back.
    return shell_.clipped(Axis::z, noseZ() - kEndZone, noseZ() + 1);
}

Shape Coachwork::tail() const {
    return shell_.clipped(Axis::z, tailZ() - 1, tailZ() + kEndZone);
}

void Coachwork::paintNose(const Outline& xy, Color color, int coat) {
    trim_ += onBothSides(nose().decal(xy, Side::front, kCoat * coat).painted(color));
}

void Coachwork::paintTail(const Outline& xy, Color color, int coat) {
    trim_ += onBothSides(tail().decal(xy, Side::back, kCoat * coat).painted(color));
}

void Coachwork::paintFlanks(const Outline& zy, Color color, int coat) {
    // Painted on the right and mirrored, which suits plain shapes; lettering would come out
    // reversed on the left, so it goes through markFlanks. Only the roof that exists at the time
    // of the call is covered.
    trim_ += (shell_ + roof_).decal(zy, Side::right, kCoat * coat).painted(color).paired();
}

void Coachwork::paintTop(const Outline& xz, Color color, int coat) {
    trim_ += onBothSides((shell_ + roof_).decal(xz, Side::top, kCoat * coat).painted(color));
}

void Coachwork::markFlanks(const Shape& design, Vec2 zy) {
    // Each flank gets its own projection instead of a mirror image, so text reads the right way
    // round on both.
    for (const Side side : {Side::left, Side::right})
        trim_ += (shell_ + roof_).decal(design, side, zy, kCoat * kMarkCoat);
}

void Coachwork::markTail(const Shape& design, Vec2 xy) {
    trim_ += tail().decal(design, Side::back, xy, kCoat * kMarkCoat);
}

void Coachwork::markTop(const Shape& design, Vec2 xz) {
    const float lowest =
        stationAt(xz.y).top + (std::abs(xz.y - model_.cabin.centre().z) < 0.5f ? 0.2f : -0.3f);
    trim_ += (shell_ + roof_)
                 .where([&](Vec3 at, Vec3) { return at.y > lowest; })
                 .decal(design, Side::top, xz, kCoat * kMarkCoat);
}

void Coachwork::stripes(float innerX, float outerX, Color color) {
    const Shape outside = shell_.where([&](Vec3, Vec3 normal) { return normal.y > -0.2f; });
    const Shape band = outside.clipped(Axis::x, innerX, outerX);
    // The stripe is left out under the cabin but runs a little way in at both ends, so no gap
    // shows at the glass. Without a cabin the two parts meet at z = 0. The cabin therefore has to
    // be set before this is called.
    const Shape ends =
        band.clipped(Axis::z, tailZ() - 1, model_.cabin.empty() ? 0 : model_.cabin.min.z + 0.15f) +
        band.clipped(Axis::z, model_.cabin.empty() ? 0 : model_.cabin.max.z - 0.25f, noseZ() + 1);
    trim_ +=
        onBothSides((ends + roof_.clipped(Axis::x, innerX, outerX)).inflated(kCoat * 0.8f).painted(color));
}

void Coachwork::flankStripe(float bottom, float top, Color color) {
    // The 20 m length is simply more than any car here, so the stripe ends where the flank does.
    paintFlanks(rectangle({0, (bottom + top) / 2}, {20, top - bottom}), color);
}

void Coachwork::raceNumber(const std::string& number, Vec2 zy, float radius) {
    // The disc lies at coat 2 and the digits at coat 3, so the number stays on top.
    paintFlanks(circle(zy, radius, 12), kWhite, 2);
    markFlanks(lettering(number, radius * 1.05f).painted(kInk), zy);
}

void Coachwork::doors(std::initializer_list<float> seams) {
    const Color seam = darker(plan_.paint, 0.5f);
    bool isFirst = true;
    for (const float z : seams) {
        const Station at = stationAt(z);
        const float low = at.bottom + 0.12f, high = at.top - 0.03f;
        paintFlanks(rectangle({z, (low + high) / 2}, {0.016f, high - low}), seam, 2);
        // The first seam gets no handle; each later one gets a pair just ahead of it. List the
        // seams from front to back, so that the first is the leading edge of the front door.
        if (!std::exchange(isFirst, false))
            trim_ += box(0.04f, 0.035f, 0.16f)
                         .at(at.halfWidth - 0.005f, at.top - 0.17f, z + 0.16f)
                         .painted(kChrome)
                         .paired();
    }
}

void Coachwork::headLamps(const Outline& xy) {
    // A negative inset grows the outline, leaving a dark surround 22 mm wide. The outline must lie
    // on the +X side, as the lens is mirrored without a check.
    paintNose(inset(xy, -0.022f), kTrim, 2);
    const Shape lens = nose().decal(xy, Side::front, kCoat * kMarkCoat).graded(kButter, kLampWhite);
    lit_ += lens.paired();
    model_.headLamps = lampPair(lens, kLampWhite, 0.05f);
}

void Coachwork::tailLamps(const Outline& xy) {
    paintTail(inset(xy, -0.02f), darker(kCrimson, 0.6f), 2);
    const Shape lens = tail()
                           .decal(xy, Side::back, kCoat * kMarkCoat)
                           .graded(darker(kLampRed, 0.2f), lerp(kLampRed, kLampAmber, 0.25f));
    // Remembered before the list is filled, because the choice below still needs it. The first
    // pair called for becomes the brake lamps; on the player's car it is also made as two loose
    // pieces, and later pairs just glow.
    const bool isFirstPair = model_.brakeLamps.empty();
    if (isFirstPair) model_.brakeLamps = lampPair(lens, kLampRed, -0.05f);
    if (use_ != Use::player || !isFirstPair) {
        lit_ += lens.paired();
        return;
    }
    for (const bool right : {false, true}) {
        model_.breakables.push_back(
            makeBreakable(right ? "lamp_RR" : "lamp_RL", right ? lens : lens.mirrored(), materials::glow()));
        model_.breakables.back().brakeLamp = model_.brakeLamps[right];
    }
}

void Coachwork::spotLamps(Vec3 position, float radius, Color light) {
    const LampShapes lamp = roundLamp(position, radius, light);
    trim_ += lamp.bowl.paired();
    lit_ += lamp.lens.paired();
    // Spot lamps count as the headlamps only if there are none yet, so call headLamps first where
    // a car has both.
    if (model_.headLamps.empty()) model_.headLamps = lampPair(lamp.lens, light, 0.05f);
}

void Coachwork::grille(Vec2 size, float y, int bars, Color barColor) {
    paintNose(roundedRectangle({0, y}, size, std::min(size.x, size.y) * 0.3f, 1), kShadowed, 2);
    for (int i = 1; i <= bars; ++i) {
        // Bars split the height into equal gaps: two bars in a 0.18 grille centred at 0.68 sit at
        // 0.65 and 0.71. With no bars only the dark opening remains.
        const float barY = y + size.y * (float(i) / (bars + 1) - 0.5f);
        paintNose(rectangle({0, barY}, {size.x - 0.06f, 0.018f}), barColor, kMarkCoat);
    }
}

void Coachwork::bumpers(float y, float height, Color color) {
    const Outline section = roundedRectangle({0, 0}, {0.16f, height}, std::min(0.05f, height * 0.35f), 1);
    for (const float end : {1.f, -1.f}) {
        const float z = end > 0 ? noseZ() : tailZ();
        const float wrap =
            std::max(std::abs(z) - chassis_.wheelbase / 2 - chassis_.wheel.radius - 0.14f, 0.14f);
        const float cornerX = stationAt(z).halfWidth - 0.08f, sideZ = z - end * std::min(wrap, 0.4f);
        const float sideX = stationAt(sideZ).halfWidth - 0.03f;
        const Path path{{-sideX, y, sideZ}, {-cornerX, y, z}, {cornerX, y, z}, {sideX, y, sideZ}};
        addBreakable(end > 0 ? "bumper_front" : "bumper_rear",
                     sweep(section, path).smooth(50).painted(color).shaded(0.25f));
    }
}

void Coachwork::numberPlate(const std::string& text, float y) {
    const Vec3 at(0, y, tailZ() - 0.02f);
    trim_ += box(0.48f, 0.15f, 0.04f).at(at).painted(kButter);
    if (use_ == Use::player) trim_ += lettering(text, 0.085f).at(at + Vec3(0, 0, -0.025f)).painted(kShadowed);
}

void Coachwork::wing(Vec3 tip, float chord, float strutHeight, Color color) {
    const float half = chord / 2;
    const Outline foil{
        {-half, 0.05f}, {-half, 0.025f}, {half * 0.4f, -0.035f}, {half, -0.02f}, {half * 0.6f, 0.015f}};
    const Outline plate{{-half - 0.04f, 0.11f}, {-half, -0.07f}, {half, -0.08f}, {half * 0.7f, 0.04f}};
    Shape wing = profile(foil, 2 * tip.x).painted(color) +
                 profile(plate, 0.03f).at(tip.x, 0, 0).painted(plan_.paint).paired();
    wing += beam({tip.x * 0.55f, -strutHeight, 0.12f}, {tip.x * 0.55f, -0.03f, 0}, 0.04f, 0.13f)
                .painted(kTrim)
                .paired();
    // Built around the origin and then lifted into place. X is not moved, since tip.x is already
    // used as half the span.
    addBreakable("wing", wing.at(0, tip.y, tip.z));
}

void Coachwork::exhausts(Vec3 end, float radius) {
    trim_ += exhaustPipe({end + Vec3(0, 0, 0.4f), end}, radius).paired();
    model_.exhaust = end;
}

void Coachwork::sirenBar(float z) {
    // Reads the roof height from the cabin, so the cabin must be made first.
    const float y = model_.cabin.max.y;
    trim_ += bevelBox(1.2f, 0.07f, 0.3f, 0.025f).at(0, y + 0.01f, z).painted(kTrim);
    trim_ += box(0.16f, 0.11f, 0.22f).at(0, y + 0.09f, z).painted(kChrome);
    for (const float x : {-0.46f, -0.21f, 0.21f, 0.46f}) {
        const Color light = x < 0 ? kLampRed : kLampBlue;
        lit_ += box(0.23f, 0.13f, 0.24f)
                    .tapered(0.9f, 0.7f)
                    .at(x, y + 0.11f, z)
                    .graded(darker(light, 0.3f), lighter(light));
        model_.sirenLamps.push_back({{x, y + 0.22f, z}, light});
    }
}

void Coachwork::addBreakable(const std::string& name, const Shape& shape) {
    // Only the player's car gets loose pieces; on the others the same shape is merged into the
    // trim and stays part of the body mesh.
    if (use_ == Use::player) {
        model_.breakables.push_back(makeBreakable(name, shape));
    } else {
        trim_ += shape;
    }
}

}  // namespace adeda::content

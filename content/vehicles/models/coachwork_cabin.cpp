// Roofs, windows and what is seen through them.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

// Builds what stands above the body's sill and what is seen inside it. A cabin, cockpit or canopy
// makes its frame and glass, then cuts the deck open with hollow() and fills the hole with a tub,
// seats, driver and dashboard. The driver's head is worked out first, and seat, hands, steering
// wheel, dashboard and eye are all placed from it. The results gather in the shared shell_, roof_,
// trim_, glass_ and model_, so the shell must exist beforehand. Cabins and canopies that are not
// the player's stop after the outside.
constexpr float kHelmetRadius = 0.155f;
constexpr float kEyeOverSill = 0.3f;
// Used both for the driver's hands and for the wheel itself, so the grip holds when this changes.
// Its x must stay 0, because the hands are mirrored about the head.
constexpr Vec3 kWheelFromHead{0, -0.27f, 0.52f};
constexpr float kWheelRadius = 0.16f;
constexpr float kWheelTilt = 18;  // degrees
constexpr Color kCabinLining = kSlate.withAlpha(0);

// A point of the cabin's plan, and whether the wall from it to the next is a window.
struct Post {
    Vec3 position;
    // Read only in the window row. The last post's flag is never used, as no wall starts there.
    bool windowFollows;
};

// Blends linearly between sill and roof, then draws all four sides in by the inset. The two
// heights must differ, or the division fails. Heights below the sill extend the slope: with a sill
// at 1.02 and a roof at 1.6, y 0.92 gives t of about -0.17, a slightly wider plan.
CabinLevel levelAt(const CabinPlan& plan, float y, float inset = 0) {
    const float t = (y - plan.sill.y) / (plan.roof.y - plan.sill.y);
    return {y, glm::mix(plan.sill.front, plan.roof.front, t) - inset,
            glm::mix(plan.sill.rear, plan.roof.rear, t) + inset,
            glm::mix(plan.sill.halfWidth, plan.roof.halfWidth, t) - inset};
}

// The right half, from the middle of the windscreen to that of the rear window.
std::vector<Post> postsAt(const CabinPlan& plan, const CabinLevel& level) {
    // The number of posts depends only on the pillars (8, plus 2 for each), so posts with the same
    // index on two levels belong together and cabin() can join them. Pillars must be listed front
    // to rear, or the wall folds back on itself.
    const float w = level.halfWidth, y = level.y, lastWindow = level.rear + plan.rearPillar;
    std::vector<Post> posts{{{0, y, level.front + plan.bow}, true},
                            {{w * 0.5f, y, level.front + plan.bow * 0.75f}, true},
                            {{w - 0.06f, y, level.front}, false},
                            {{w, y, level.front - 0.08f}, true}};
    // The first post ends a window and the second starts the next, leaving a solid strip 0.08
    // long. Its z is the same at every level, so these posts stay upright while the windscreen and
    // rear window lean.
    for (const float z : plan.pillars) {
        posts.push_back({{w + 0.01f, y, z + 0.04f}, false});
        posts.push_back({{w + 0.01f, y, z - 0.04f}, true});
    }
    posts.push_back({{w, y, lastWindow}, false});
    posts.push_back({{w - 0.03f, y, level.rear + 0.08f}, false});
    posts.push_back({{w - 0.13f, y, level.rear}, true});
    posts.push_back({{0, y, level.rear - plan.bow * 0.4f}, false});
    return posts;
}

// Modelled with the head at the origin, so the backrest tilts about the head before it is moved
// into place.
Shape seat(Vec3 head, Color upholstery) {
    return (bevelBox(0.5f, 0.62f, 0.14f, 0.05f).tapered(0.8f, 1).at(0, -0.45f, 0) +
            box(0.24f, 0.16f, 0.09f).at(0, -0.07f, 0))
        .turned(-10, 0, 0)
        .at(head + Vec3(0, 0, -0.26f))
        .painted(upholstery.withAlpha(0.1f))
        .shaded(0.4f);
}

Shape driver(Vec3 head, Color livery) {
    const Shape helmet = sphere(kHelmetRadius, 10).painted(kWhite);
    Shape figure = helmet + helmet.decal(rectangle({0, 0}, {0.24f, 0.1f}), Side::front).painted(kInk) +
                   helmet.decal(rectangle({0, -0.03f}, {0.07f, 0.26f}), Side::top).painted(livery);
    const Color suit = kNavy.withAlpha(0);
    figure += bevelBox(0.36f, 0.46f, 0.22f, 0.07f).tapered(1.2f, 1).at(0, -0.38f, -0.05f).painted(suit);
    // The right-hand edge of the wheel's rim. Arms and hands are mirrored while the head is still
    // at x 0; after the final move they would be mirrored across the car instead.
    const Vec3 hand = kWheelFromHead + Vec3(kWheelRadius, -0.02f, -0.015f);
    figure +=
        tube({{0.2f, -0.24f, -0.03f}, {0.27f, -0.42f, 0.22f}, hand + Vec3(0.01f, -0.02f, -0.03f)}, 0.036f, 5)
            .smooth(80)
            .painted(suit)
            .paired();
    figure += sphere(0.048f, 8).at(hand).painted(kWhite).dull().paired();
    return figure.at(head);
}

// Centred on the origin, so that the finished piece can turn about its own hub.
Shape steeringWheel(Color accent) {
    const Shape rim = torus(kWheelRadius, 0.018f, 16, 4).aimed(kForward).painted(kTyre);
    const Shape spoke = box(0.035f, kWheelRadius, 0.012f).at(0, -kWheelRadius / 2, 0).painted(kSilver);
    // The accent marks the top of the rim, which shows the driver where straight ahead is. It
    // applies to the rim alone, as the spokes are added afterwards.
    return rim.banded(Axis::y, kWheelRadius - 0.02f, 1, kTyre)
               .paintedWhere([](Vec3 at, Vec3) { return at.y > 0 && std::abs(at.x) < 0.03f; }, accent) +
           spoke + spoke.turned(0, 0, 80).paired() +
           cylinder(0.045f, 0.03f, 8).aimed(kForward).painted(accent);
}

Vec3 driversHead(const CabinLevel& sill, float z, float ceiling) {
    // Negative x puts the driver on the left. The eye is 0.3 above the sill unless the helmet
    // would come within 0.03 of the ceiling: with a sill at 1.02 and a roof at 1.5, 1.315 wins
    // over 1.32.
    return {-sill.halfWidth * 0.45f, std::min(sill.y + kEyeOverSill, ceiling - kHelmetRadius - 0.03f), z};
}

}  // namespace

void Coachwork::cabin(const CabinPlan& plan) {
    const float top = plan.roof.y;
    // Five levels, bottom to top, make four rows of wall. The first starts 0.1 below the sill so
    // that the cabin is rooted in the body, and the last two bend inwards to the roof.
    const std::vector<CabinLevel> levels{levelAt(plan, plan.sill.y - 0.1f), plan.sill,
                                         levelAt(plan, top - 0.1f), levelAt(plan, top - 0.035f, 0.025f),
                                         levelAt(plan, top, 0.14f)};
    // The row between levels 1 and 2. A level added below the sill means raising this, or the
    // glass lands in the wrong row.
    constexpr std::size_t kWindowRow = 1;
    Shape frame, panes;
    for (std::size_t row = 0; row + 1 < levels.size(); ++row) {
        const std::vector<Post> low = postsAt(plan, levels[row]), high = postsAt(plan, levels[row + 1]);
        const Color color = row > kWindowRow ? plan.roofColor.value_or(plan_.paint) : plan_.paint;
        for (std::size_t i = 0; i + 1 < low.size(); ++i) {
            (row == kWindowRow && low[i].windowFollows ? panes : frame)
                .addFace({low[i].position, low[i + 1].position, high[i + 1].position, high[i].position},
                         color);
        }
    }
    const std::vector<Post> edge = postsAt(plan, levels.back());
    // The roof is closed by a fan of triangles to a point slightly above its edge.
    const Vec3 apex(0, top + 0.025f, (plan.roof.front + plan.roof.rear) / 2);
    for (std::size_t i = 0; i + 1 < edge.size(); ++i)
        frame.addFace({edge[i].position, edge[i + 1].position, apex}, plan.roofColor.value_or(plan_.paint));

    // Only the right half has been built. Its first and last posts lie on x 0, so the mirrored
    // halves meet without a gap.
    roof_ = frame.paired().smooth(50);
    model_.cabin = roof_.bounds();
    glaze(panes.paired().smooth(35));
    mirrors(plan.sill);
    if (use_ != Use::player) return;
    // The roof itself gets no lining, so the driver's view has the sky in it.
    trim_ += roof_.clipped(Axis::y, 0, top - 0.06f).inverted().painted(lighter(kCabinLining, 0.1f));
    const float shelfLength = plan.sill.front - plan.sill.rear;
    // Taken from the shell before furnish() cuts it. The front limit repeats the head's z from the
    // call below, less 0.4, while the hole normally starts 0.42 behind the head; the shelf
    // therefore reaches its edge. Change both together.
    trim_ +=
        shell_
            .decal(rectangle({0, plan.sill.rear + shelfLength / 2},
                             {2 * plan.sill.halfWidth - 0.04f, shelfLength}),
                   Side::top)
            .clipped(Axis::z, plan.sill.rear, std::min(plan.sill.front - 0.9f, plan.roof.front - 0.2f) - 0.4f)
            .painted(kShadowed);
    furnish(plan.sill, driversHead(plan.sill, std::min(plan.sill.front - 0.9f, plan.roof.front - 0.2f), top),
            kSlate);
}

void Coachwork::openCockpit(const CabinLevel& sill, Color upholstery) {
    constexpr float kScreenHeight = 0.46f, kRake = 0.28f;
    const float w = sill.halfWidth;
    Path foot, top;
    for (const float share : {-1.f, -0.75f, 0.f, 0.75f, 1.f}) {
        // The fourth power keeps the middle of the screen nearly flat and bends it at the ends:
        // the bulge is 0.16 in the middle, about 0.11 at three quarters and 0 at the corners.
        const float z = sill.front + 0.16f * (1 - square(square(share)));
        foot.emplace_back(w * share, sill.y - 0.03f, z);
        top.emplace_back(w * share * 0.9f, sill.y + kScreenHeight, z - kRake);
    }
    Shape screen;
    for (std::size_t i = 0; i + 1 < foot.size(); ++i)
        screen.addFace({foot[i], foot[i + 1], top[i + 1], top[i]});
    glaze(screen.smooth());
    // Adds the two feet so that the chrome tube runs up, across and down. This must follow the
    // glass loop, which pairs foot and top by index.
    top.insert(top.begin(), foot.front());
    top.push_back(foot.back());
    trim_ += tube(top, 0.022f, 5).smooth(80).painted(kChrome);

    // There is no roof, so a ceiling of 10 leaves the sill to set the head's height.
    const Vec3 head = driversHead(sill, sill.front - 0.95f, 10);
    furnish(sill, head, upholstery);
    mirrors(sill);
    // The folded hood is 0.4 deep, so its front edge is 0.42 behind the head, where furnish()
    // normally ends the tub.
    const float hoodZ = head.z - 0.62f;
    trim_ +=
        bevelBox(2 * w, 0.14f, 0.4f, 0.06f).smooth().at(0, sill.y + 0.04f, hoodZ).painted(upholstery).dull();
    model_.passengerSeat = Vec3(-head.x, head.y - 0.62f, head.z - 0.03f);
}

void Coachwork::canopy(const CabinLevel& sill, float height) {
    const Vec3 radii(sill.halfWidth, height, (sill.front - sill.rear) / 2);
    const Vec3 centre(0, sill.y, (sill.front + sill.rear) / 2);
    const Shape bubble = dome(1, 14).scaled(radii).at(centre);
    glaze(bubble);
    // A ring around the bubble's foot, from 0.97 to 1.12 of its radii, which covers the edge of
    // the hole cut at 1.0. Height is not scaled, so the ring is equally thick on any canopy.
    roof_ = lathe({{1.12f, -0.14f}, {1.05f, 0.02f}, {0.97f, 0.02f}, {0.97f, -0.14f}}, 14)
                .scaled(radii.x, 1, radii.z)
                .at(centre)
                .painted(kChrome);
    model_.cabin = bubble.bounds();
    if (use_ != Use::player) return;
    const Vec3 head(0, sill.y + kEyeOverSill, centre.z - 0.25f);
    hollow(ellipse({0, centre.z}, {radii.x, radii.z}, 14), sill.y - 0.45f, sill.y, kCabinLining);
    trim_ += seat(head, kCharcoal) + driver(head, plan_.paint);
    // The dashboard gets a made-up sill: its front is tied to the head and its width cut to three
    // quarters, because the bubble narrows towards the front.
    fitDashboard({sill.y, head.z + 1, sill.rear, sill.halfWidth * 0.75f}, head);
}

void Coachwork::loadBed(float front, float rear, float floor) {
    const Station station = stationAt((front + rear) / 2);
    const Vec2 size(2 * station.halfWidth - 0.3f, front - rear);
    hollow(rectangle({0, station.z}, size), floor, station.top + 0.01f, kTrim);
    // The ribs lie one coat above the floor, so they don't flicker against it.
    trim_ +=
        tile(0.06f, size.y).row(6, {size.x / 6, 0, 0}).at(0, floor + kCoat, station.z).painted(kCabinLining);
}

void Coachwork::hollow(const Outline& xz, float floor, float rim, Color lining) {
    const auto isDeck = [](Vec3, Vec3 normal) { return normal.y > 0; };
    // Only faces that look up are pierced; sides and underside go back unchanged.
    shell_ = shell_.where(isDeck).pierced(xz, Side::top) +
             shell_.where([&](Vec3 at, Vec3 n) { return !isDeck(at, n); });
    const Shape tub = slab(xz, rim - floor + 0.04f).at(0, floor, 0).inverted();
    // Turned inside out, the slab's top faces down. Dropping those faces opens the tub and leaves
    // its walls and floor.
    trim_ += tub.where([](Vec3, Vec3 normal) { return normal.y > -0.9f; }).painted(lining).shaded(0.6f);
}

void Coachwork::glaze(const Shape& panes) {
    // See-through panes are kept apart in glass_; opaque ones simply join the trim.
    if (use_ == Use::player) {
        glass_ += panes.graded(kDarkGlass.withAlpha(0.5f), kGlass.withAlpha(0.35f));
    } else {
        trim_ += panes.graded(kDarkGlass, kGlass);
    }
}

void Coachwork::mirrors(const CabinLevel& sill) {
    const Vec3 root(sill.halfWidth, sill.y - 0.02f, sill.front - 0.2f), head = root + Vec3(0.16f, 0.06f, 0);
    const Shape housing =
        use_ == Use::background ? box(0.2f, 0.12f, 0.08f) : bevelBox(0.2f, 0.13f, 0.1f, 0.03f).smooth();
    // The mirror's face lies 0.054 behind the centre, just outside a housing 0.1 deep.
    trim_ += (rod(root, head, 0.02f, 3).painted(kTrim) + housing.at(head).painted(plan_.paint) +
              quad(0.14f, 0.07f).at(head + Vec3(0, 0, -0.054f)).painted(kPowder))
                 .paired();
}

void Coachwork::furnish(const CabinLevel& sill, Vec3 head, Color upholstery) {
    const float rear = std::max(head.z - 0.42f, sill.rear + 0.05f);
    const float front = sill.front - 0.1f;
    hollow(rectangle({0, (front + rear) / 2}, {2 * sill.halfWidth - 0.05f, front - rear}), sill.y - 0.5f,
           sill.y - 0.03f, upholstery.withAlpha(0));
    // The seat is mirrored across the car to give the passenger one; the driver is not.
    trim_ += seat(head, upholstery).paired() + driver(head, plan_.paint);
    fitDashboard(sill, head);
}

void Coachwork::fitDashboard(const CabinLevel& sill, Vec3 head) {
    // For a sill front of 0.72 and a head at y 1.32, z -0.18, the face is at 0.56 and the top at
    // 1.09. The end would be 0.63, but is held 0.08 beyond the face, at 0.64, so the section never
    // folds over.
    const float face = head.z + 0.74f, top = head.y - 0.23f, end = std::max(sill.front - 0.09f, face + 0.08f);
    const Outline section{{face, top - 0.3f},
                          {face, top - 0.03f},
                          {face + 0.05f, top},
                          {end, sill.y + 0.04f},
                          {end, top - 0.3f}};
    const Shape board = profile(section, 2 * sill.halfWidth - 0.07f).painted(kCabinLining);
    trim_ += board +
             board.decal(rectangle({0, top - 0.075f}, {3, 0.09f}), Side::back, 0.002f).painted(plan_.paint);

    const Vec3 cluster(head.x, top - 0.01f, face - 0.02f);
    // Moved forward by half its depth, so the panel's face lies exactly at the cluster's z and the
    // dials sit 0.003 in front of it.
    Shape panel = extrusion(roundedRectangle({0, 0}, {0.36f, 0.15f}, 0.06f), 0.12f)
                      .at(cluster + Vec3(0, 0, 0.06f))
                      .painted(kInk);
    panel += dial(0.06f, 0.6f, kOrange).at(cluster + Vec3(-0.075f, 0, -0.003f));
    panel += dial(0.06f, 0.35f, kNeonCyan).at(cluster + Vec3(0.075f, 0, -0.003f));
    const Vec3 console(head.x + 0.36f, top - 0.075f, face - 0.004f);
    // Left out where the car is too narrow for it beside the driver.
    if (console.x < sill.halfWidth - 0.2f) {
        panel += quad(0.2f, 0.07f).at(console).painted(kInk);
        panel += lettering("ADEDA FM", 0.02f, 0, Typeface::bold)
                     .at(console + Vec3(0, 0, -0.003f))
                     .painted(kNeonCyan);
    }
    model_.interior.push_back(makePiece("dashboard", panel, kZero, kNoRotation, materials::glow()));

    const Quat tilt = fromEuler(kWheelTilt, 0, 0);
    // Kept out of the trim as a piece with its own position and tilt, so it can move separately
    // from the body.
    model_.steeringWheel = {"steering_wheel", steeringWheel(plan_.paint).mesh("steering_wheel"),
                            materials::glossy(), head + kWheelFromHead, tilt};
    model_.eye = head;
}

}  // namespace adeda::content

// The three motorbikes.
#include "content/vehicles/models/fittings.h"

namespace adeda::content {

using namespace palette;

namespace {

// A cut across a tank, fairing or saddle.
struct Rib {
    // In metres. z runs from the rear of the bike to the front, with the hubs at minus and plus
    // half the wheelbase, and heights count from the ground.
    float z;
    float halfWidth;
    float bottom;
    float top;
};

// Stretches a skin through the ribs, each turned into a rounded rectangle between its bottom and
// top. The corner radius is 0.4 of the shorter side, so two corners never meet. The rings go to
// loft() in list order, and every pod here lists its ribs from rear to front.
Shape pod(const std::vector<Rib>& ribs, Color color) {
    std::vector<Path> rings;
    for (const Rib& rib : ribs) {
        const Vec2 size(2 * rib.halfWidth, rib.top - rib.bottom);
        Path& ring = rings.emplace_back();
        for (const Vec2& point :
             roundedRectangle({0, (rib.top + rib.bottom) / 2}, size, 0.4f * std::min(size.x, size.y)))
            ring.emplace_back(point, rib.z);
    }
    return loft(rings).smooth(55).painted(color).shaded(0.25f);
}

// The arch runs 5 cm outside the tyre while the section's edges dip by 4 cm, and the section is 2
// cm wider than the tyre on either side.
Shape mudguard(Vec3 hub, const WheelStyle& wheel, float fromDegrees, float toDegrees, Color color) {
    const float half = wheel.width / 2 + 0.02f;
    const Outline section{{-half, -0.04f}, {-half * 0.6f, 0.015f}, {half * 0.6f, 0.015f}, {half, -0.04f}};
    return sweep(section, archPath(0, {hub.z, hub.y}, wheel.radius + 0.05f, toDegrees, fromDegrees, 6))
        .smooth(70)
        .painted(color);
}

// Fins and barrel are turned before they are moved, so that both lean about `base` and stay in
// line.
Shape finnedCylinder(Vec3 base, float lean) {
    return cylinder(0.085f, 0.035f, 6)
               .repeated(4, {0, 0.055f, 0})
               .painted(kSilver)
               .turned(lean, 0, 0)
               .at(base) +
           cylinder(0.055f, 0.26f, 6).standing().painted(kTrim).turned(lean, 0, 0).at(base);
}

// The two cylinders lean 25 degrees each way, which makes a V of 50.
Shape vTwin(Vec3 crank) {
    return bevelBox(0.3f, 0.2f, 0.5f, 0.06f).at(crank).painted(kSteel) +
           cylinder(0.09f, 0.36f, 8).turned(0, 0, 90).at(crank).painted(kChrome) +
           finnedCylinder(crank + Vec3(0, 0.12f, 0.08f), 25) +
           finnedCylinder(crank + Vec3(0, 0.12f, -0.08f), -25);
}

// A curved screen that rises from `foot`, leaning back.
Shape windscreen(Vec3 foot, float halfWidth, float height, float lean) {
    // `across` runs from -1 to 1 and `up` from 0 to 1. The screen narrows by a fifth towards the
    // top, and towards the sides it drops by a fifth and curves back. The police bike's height of
    // 0.4 and lean of 0.35 put the top centre 0.14 behind the foot.
    const auto at = [&](float across, float up) {
        const float rise = height * up * (1 - 0.2f * square(across));
        return foot + Vec3(halfWidth * across * (1 - 0.2f * up), rise,
                           -lean * rise - halfWidth * 0.6f * square(across));
    };
    Shape screen;
    // Four strips side by side. The right edge of each is computed at the same place as the left
    // edge of the next, so their corners coincide.
    for (const float x : {-1.f, -0.5f, 0.f, 0.5f})
        screen.addFace({at(x, 0), at(x + 0.5f, 0), at(x + 0.5f, 1), at(x, 1)});
    // The screen is a single sheet without thickness, so it needs both sides to be seen by the
    // rider as well as from the front.
    return screen.smooth().painted(kSky.withAlpha(0.25f)).doubleSided();
}

// What all bikes share: wheels, forks, bars, swing arm and the places where things are mounted.
class BikeBuilder {
public:
    struct Frame {
        float wheelbase;
        WheelStyle front;
        WheelStyle rear;
        Vec3 steeringHead;
        Path bar;  // the right half, from the steering head's top to the hand
        Color forks;
    };

    BikeBuilder(std::string name, Frame frame) : frame_(std::move(frame)) { model_.name = std::move(name); }

    // A hub sits one radius above the ground and half the wheelbase from the middle. The sport
    // bike's front hub is at (0, 0.33, 0.725).
    Vec3 frontHub() const { return {0, frame_.front.radius, frame_.wheelbase / 2}; }
    Vec3 rearHub() const { return {0, frame_.rear.radius, -frame_.wheelbase / 2}; }

    // Shapes are only gathered here. finish() makes the pieces from them, so anything added later
    // would not reach the model it returned.
    void add(const Shape& shape) { body_ += shape; }
    void addGlass(const Shape& shape) { glass_ += shape; }
    void addLit(const Shape& shape) { lit_ += shape; }
    void addBreakable(const std::string& name, const Shape& shape) {
        model_.breakables.push_back(makeBreakable(name, shape));
    }
    void frontMudguard(float fromDegrees, float toDegrees, Color color) {
        // Goes with the fork piece, which has its origin at the front hub, and not with the body.
        // A rear mudguard is passed to add() instead.
        fork_ += mudguard(frontHub(), frame_.front, fromDegrees, toDegrees, color);
    }
    void headLamp(Vec3 position, float radius) {
        const LampShapes lamp = roundLamp(position, radius);
        body_ += lamp.bowl;
        lit_ += lamp.lens;
        model_.headLamps.push_back({position + Vec3(0, 0, radius), kLampWhite});
    }
    void tailLamp(Vec3 position) {
        lit_ += bevelBox(0.16f, 0.07f, 0.06f, 0.02f).at(position).painted(kLampRed);
        body_ +=
            box(0.18f, 0.11f, 0.01f).turned(15, 0, 0).at(position + Vec3(0, -0.11f, -0.02f)).painted(kButter);
        model_.brakeLamps.push_back({position + Vec3(0, 0, -0.06f), kLampRed});
    }
    // `right` places the blue lamp, and its x is mirrored for the red one. Each call adds two, so
    // the police bike's two calls give four.
    void beacons(Vec3 right, float radius) {
        for (const auto& [side, light] : {std::pair{-1.f, kLampRed}, {1.f, kLampBlue}}) {
            const Vec3 at(right.x * side, right.y, right.z);
            lit_ += capsule(radius, radius * 2.8f, 6).graded(darker(light), lighter(light)).at(at);
            model_.sirenLamps.push_back({at + Vec3(0, radius * 1.5f, 0), light});
        }
    }
    void exhausts(const Path& path, float radius) {
        body_ += exhaustPipe(path, radius).paired();
        // The path has to end at the outlet, as its last point is stored as the exhaust. That is
        // the right-hand pipe's outlet, and a second call would replace it.
        model_.exhaust = path.back();
    }

    // To be called once, after all shapes are added. It adds the footrests and the instrument
    // housing to the body before building the pieces, so a second call would add them twice.
    VehicleModel finish(Vec3 saddle, Vec3 footrest, float lean, Color suit, Color helmet) {
        body_ += rod({0, footrest.y - 0.07f, footrest.z}, footrest + Vec3(0.06f, -0.07f, 0), 0.018f, 4)
                     .painted(kTrim)
                     .paired();
        const Vec3 instruments = frame_.steeringHead + Vec3(0, 0.13f, 0.02f);
        // The housing is shifted before it is turned, so its near face lies 0.033 - 0.06 / 2 =
        // 0.003 behind the dials. Without that gap the dials would share a plane with the face and
        // flicker.
        body_ += bevelBox(0.24f, 0.12f, 0.06f, 0.02f)
                     .at(0, 0, 0.033f)
                     .turned(35, 0, 0)
                     .at(instruments)
                     .painted(kTrim);
        body_ += rod(frame_.steeringHead, instruments + Vec3(0, -0.03f, 0.03f), 0.02f, 4).painted(kTrim);
        model_.body = {makePiece("body", body_),
                       makePiece("lamps", lit_, kZero, kNoRotation, materials::glow())};
        // The chopper adds no glass, and so gets no piece for it.
        if (!glass_.empty())
            model_.body.push_back(makePiece("glass", glass_, kZero, kNoRotation, materials::glass()));
        model_.wheels = {wheel("wheel_front", frame_.front, frontHub()),
                         wheel("wheel_back", frame_.rear, rearHub())};
        // The rider's hand is the bar's last point, so reshaping the bar moves the grip with it.
        model_.bike = {handlebar(), fork(), swingArm(), saddle, {frame_.bar.back(), footrest},
                       lean,        suit,   helmet};

        const Shape dials =
            dial(0.05f, 0.6f, kOrange).at(-0.055f, 0, 0) + dial(0.05f, 0.4f, kNeonCyan).at(0.055f, 0, 0);
        model_.interior = {makePiece("dashboard", dials.turned(35, 0, 0).at(instruments), kZero, kNoRotation,
                                     materials::glow())};
        // The sport bike's instruments are at (0, 1.09, 0.44), which puts the eye at (0, 1.31,
        // -0.34), straight above its saddle.
        model_.eye = instruments + Vec3(0, 0.22f, -0.78f);
        // The hull starts 30 cm above the ground and stops a fifth of a radius short of the front
        // tyre's tip. For the sport bike that is 0.725 + 0.264 = 0.989 each way.
        const float reach = frame_.wheelbase / 2 + frame_.front.radius * 0.8f;
        model_.hull = {{-0.28f, 0.3f, -reach}, {0.28f, 1.1f, reach}};
        return model_;
    }

private:
    static WheelModel wheel(const std::string& name, const WheelStyle& style, Vec3 hub) {
        return {{name, bikeWheel(style).mesh(name), materials::glossy(), hub}, style.radius, style.width};
    }
    // Half the front tyre plus 4 cm, so that the legs clear it: 0.115 on the sport bike.
    Vec3 forkOffset() const { return {frame_.front.width / 2 + 0.04f, 0, 0}; }

    Piece handlebar() const {
        const Vec3 head = frame_.steeringHead, hand = frame_.bar.back();
        // These upper tubes reach 70% of the way down to the hub, while the thicker legs in fork()
        // rise 50% of the way up. The overlap of a fifth leaves room for the two pieces to move
        // against each other without a gap.
        Shape bars =
            rod(head + forkOffset(), lerp(head, frontHub(), 0.7f) + forkOffset(), 0.024f).painted(kChrome);
        bars += tube(frame_.bar, 0.016f, 5).smooth(80).painted(kChrome);
        bars += rod(hand - Vec3(0.07f, 0, -0.01f), hand + Vec3(0.07f, 0, -0.01f), 0.025f).painted(kTyre);
        const Vec3 mirror = hand + Vec3(0.02f, 0.16f, 0.1f);
        bars += rod(hand - Vec3(0.09f, 0, 0), mirror, 0.008f, 3).painted(kChrome);
        bars += sphere(0.055f, 6).scaled(1.2f, 0.8f, 0.3f).at(mirror).painted(kChrome);
        // The clamp lies on the centre line, so it is added after paired(), which would double it.
        bars =
            bars.paired() + bevelBox(2 * forkOffset().x + 0.08f, 0.05f, 0.1f, 0.015f).at(head).painted(kTrim);

        // The piece has its origin at the steering head and its up axis along the line from the
        // front hub, so that a turn about that axis steers the bike. The sport bike's line goes
        // 0.63 up and 0.305 back, a rake of about 26 degrees.
        return makePiece("handlebar", bars, head, fromToRotation(kUp, head - frontHub()));
    }
    Piece fork() const {
        const Vec3 top = lerp(frontHub(), frame_.steeringHead, 0.5f);
        return makePiece(
            "fork",
            fork_ + rod(frontHub() + forkOffset(), top + forkOffset(), 0.035f).painted(frame_.forks).paired(),
            frontHub());
    }
    Piece swingArm() const {
        const Vec3 side(frame_.rear.width / 2 + 0.03f, 0, 0);
        return makePiece("swing_arm",
                         beam(rearHub() + side, rearHub() + side + Vec3(0, 0.08f, 0.55f), 0.04f, 0.08f)
                             .painted(kSteel)
                             .paired(),
                         rearHub());
    }

    Frame frame_;
    VehicleModel model_;
    Shape body_;
    Shape glass_;
    Shape lit_;
    Shape fork_;
};

WheelStyle bikeTyre(float radius, float width, Color rim, int spokes, float spokeWidth) {
    return {.radius = radius,
            .width = width,
            .rimShare = 0.68f,
            .rim = rim,
            .spokes = spokes,
            .spokeWidth = spokeWidth,
            .sides = 16};
}

}  // namespace

VehicleModel sportBikeModel() {
    BikeBuilder bike("sport_bike", {1.45f,
                                    bikeTyre(0.33f, 0.15f, kYellow, 3, 0.05f),
                                    bikeTyre(0.33f, 0.22f, kYellow, 3, 0.05f),
                                    {0, 0.96f, 0.42f},
                                    {{0, 0.98f, 0.41f}, {0.14f, 1.0f, 0.39f}, {0.3f, 0.99f, 0.33f}},
                                    kGold});
    // Kept in a variable because the stripe and the lamps are taken from its own surface and so
    // follow its curves.
    const Shape fairing = pod({{-0.22f, 0.16f, 0.22f, 0.42f},
                               {0.08f, 0.23f, 0.2f, 0.74f},
                               {0.34f, 0.25f, 0.28f, 0.86f},
                               {0.5f, 0.24f, 0.66f, 0.95f},
                               {0.75f, 0.17f, 0.74f, 0.97f},
                               {0.95f, 0.05f, 0.78f, 0.85f}},
                              kBlue);
    bike.add(fairing +
             fairing.decal({{0.55f, 0.82f}, {0.4f, 0.82f}, {-0.1f, 0.3f}, {0.12f, 0.3f}}, Side::right)
                 .painted(kYellow)
                 .paired());
    // Clipped to the nose first, so that the lamp shapes projected from the front land there and
    // not on the ribs further back.
    bike.addLit(fairing.clipped(Axis::z, 0.7f, 1)
                    .decal({{0.04f, 0.84f}, {0.14f, 0.86f}, {0.15f, 0.93f}}, Side::front)
                    .painted(kLampWhite)
                    .paired());
    bike.add(pod({{-0.2f, 0.1f, 0.7f, 0.84f},
                  {-0.05f, 0.19f, 0.7f, 0.99f},
                  {0.18f, 0.2f, 0.72f, 1.0f},
                  {0.34f, 0.12f, 0.76f, 0.93f}},
                 kBlue)
                 .banded(Axis::x, -0.05f, 0.05f, kWhite));
    bike.add(
        pod({{-0.56f, 0.15f, 0.72f, 0.86f}, {-0.35f, 0.16f, 0.62f, 0.83f}, {-0.12f, 0.12f, 0.55f, 0.84f}},
            kTyre));
    bike.add(pod({{-1.0f, 0.07f, 0.94f, 1.02f}, {-0.72f, 0.17f, 0.8f, 1.02f}, {-0.54f, 0.17f, 0.72f, 0.93f}},
                 kBlue)
                 .banded(Axis::x, -0.05f, 0.05f, kWhite));
    bike.add(bevelBox(0.3f, 0.36f, 0.4f, 0.06f).at(0, 0.52f, -0.1f).painted(kTrim));
    bike.add(coilSpring({0, 0.45f, -0.36f}, {0, 0.72f, -0.42f}, 0.05f, kRed));
    bike.addGlass(windscreen({0, 0.95f, 0.78f}, 0.16f, 0.2f, 1.0f));
    bike.headLamp({0, 0.82f, 0.96f}, 0.03f);
    bike.tailLamp({0, 0.97f, -1.0f});
    bike.exhausts({{0.19f, 0.42f, -0.35f}, {0.21f, 0.66f, -0.92f}}, 0.06f);
    bike.frontMudguard(45, 125, kBlue);
    bike.addBreakable("belly_pan", pod({{-0.25f, 0.12f, 0.17f, 0.26f}, {0.3f, 0.2f, 0.16f, 0.32f}}, kYellow));
    return bike.finish({0, 0.93f, -0.34f}, {0.24f, 0.44f, -0.3f}, 48, kYellow, kBlue);
}

VehicleModel policeBikeModel() {
    const WheelStyle rear = bikeTyre(0.33f, 0.2f, kChrome, 6, 0.03f);
    BikeBuilder bike("police_bike", {1.55f,
                                     bikeTyre(0.33f, 0.16f, kChrome, 6, 0.03f),
                                     rear,
                                     {0, 1.0f, 0.45f},
                                     {{0, 1.02f, 0.44f}, {0.16f, 1.1f, 0.38f}, {0.34f, 1.1f, 0.24f}},
                                     kChrome});
    bike.add(vTwin({0, 0.34f, 0.05f}));
    bike.add(pod({{-0.14f, 0.1f, 0.7f, 0.82f},
                  {0.05f, 0.2f, 0.68f, 0.95f},
                  {0.26f, 0.2f, 0.7f, 0.98f},
                  {0.4f, 0.1f, 0.76f, 0.92f}},
                 kWhite)
                 .banded(Axis::x, -0.06f, 0.06f, kNavy));
    bike.add(
        pod({{-0.56f, 0.19f, 0.7f, 0.87f}, {-0.38f, 0.2f, 0.5f, 0.8f}, {-0.1f, 0.11f, 0.45f, 0.8f}}, kTyre));
    bike.add(
        pod({{0.52f, 0.33f, 0.82f, 1.1f}, {0.66f, 0.28f, 0.8f, 1.1f}, {0.76f, 0.15f, 0.84f, 1.06f}}, kWhite)
            .banded(Axis::y, 0, 0.9f, kNavy));
    bike.add(mudguard(bike.rearHub(), rear, 60, 175, kWhite));
    bike.add(tube({{0, 0.85f, 0.42f}, {0.34f, 0.62f, 0.38f}, {0.3f, 0.3f, 0.34f}, {0, 0.26f, 0.3f}}, 0.02f, 5)
                 .smooth(80)
                 .painted(kChrome)
                 .paired());
    bike.add(bevelBox(0.42f, 0.24f, 0.34f, 0.06f).smooth().at(0, 0.9f, -0.82f).painted(kWhite));
    bike.add(box(0.2f, 0.1f, 0.26f).at(0, 0.74f, -0.8f).painted(kTrim));
    // The top box's back face lies at -0.82 - 0.17 = -0.99, so the letters stand 6 mm behind it
    // and do not sink in.
    bike.add(lettering("POLICE", 0.062f).at(0, 0.9f, -0.996f).painted(kNavy));
    // Banded while still centred on the origin: the stripe from -0.04 to 0.05 ends up at heights
    // of 0.54 to 0.63 after the move. The left pannier is a breakable of its own, mirrored from
    // this one.
    const Shape pannier = bevelBox(0.2f, 0.32f, 0.54f, 0.06f)
                              .smooth()
                              .painted(kWhite)
                              .banded(Axis::y, -0.04f, 0.05f, kNavy)
                              .at(0.26f, 0.58f, -0.8f);
    bike.addBreakable("pannier_right", pannier);
    bike.addBreakable("pannier_left", pannier.mirrored());
    bike.addGlass(windscreen({0, 1.08f, 0.68f}, 0.25f, 0.4f, 0.35f));
    bike.headLamp({0, 0.95f, 0.8f}, 0.09f);
    bike.beacons({0.25f, 0.94f, 0.7f}, 0.055f);
    bike.beacons({0.13f, 1.07f, -0.86f}, 0.055f);
    bike.tailLamp({0, 0.66f, -1.08f});
    bike.exhausts({{0.17f, 0.4f, 0.2f}, {0.2f, 0.27f, 0}, {0.22f, 0.32f, -1.1f}}, 0.045f);
    bike.frontMudguard(30, 165, kWhite);
    return bike.finish({0, 0.9f, -0.32f}, {0.27f, 0.36f, 0.02f}, 14, kNavy, kWhite);
}

VehicleModel chopperModel() {
    const WheelStyle rear = bikeTyre(0.34f, 0.32f, kChrome, 8, 0.025f);
    // The bar begins at x = 0.08 and not at 0 as on the other two bikes, so its mirrored halves
    // stay apart as two risers. The long wheelbase and the steering head set further back give a
    // rake of about 44 degrees.
    BikeBuilder bike("chopper", {1.9f,
                                 bikeTyre(0.35f, 0.12f, kChrome, 10, 0.012f),
                                 rear,
                                 {0, 1.02f, 0.3f},
                                 {{0.08f, 1.03f, 0.29f}, {0.16f, 1.3f, 0.16f}, {0.32f, 1.28f, 0.04f}},
                                 kChrome});
    bike.add(vTwin({0, 0.32f, -0.12f}));
    const Shape tank = pod({{-0.32f, 0.06f, 0.66f, 0.74f},
                            {-0.12f, 0.16f, 0.68f, 0.9f},
                            {0.1f, 0.19f, 0.76f, 1.0f},
                            {0.24f, 0.09f, 0.86f, 1.0f}},
                           kCrimson);
    bike.add(
        tank +
        tank.decal({{0.2f, 0.86f}, {0.17f, 0.96f}, {-0.24f, 0.75f}}, Side::right).painted(kOrange).paired());
    bike.add(pod({{-0.74f, 0.15f, 0.68f, 0.82f}, {-0.58f, 0.19f, 0.52f, 0.67f}, {-0.3f, 0.09f, 0.5f, 0.68f}},
                 kLeather.withAlpha(0.2f)));
    bike.add(tube({{0.03f, 0.98f, 0.3f}, {0.12f, 0.24f, 0.24f}, {0.14f, 0.2f, -0.45f}, {0.14f, 0.6f, -0.55f}},
                  0.025f, 5)
                 .smooth(80)
                 .painted(kCrimson)
                 .paired());
    bike.add(mudguard(bike.rearHub(), rear, 50, 160, kCrimson));
    // Given in full from left to right and not mirrored, so that the bar is one unbroken hoop.
    const Path sissyBar{{-0.16f, 0.6f, -1.0f},
                        {-0.1f, 1.15f, -1.14f},
                        {0, 1.28f, -1.17f},
                        {0.1f, 1.15f, -1.14f},
                        {0.16f, 0.6f, -1.0f}};
    bike.addBreakable(
        "backrest",
        tube(sissyBar, 0.016f, 5).smooth(80).painted(kChrome) +
            capsule(0.09f, 0.5f).turned(0, 0, 90).at(0, 0.84f, -0.94f).painted(kSandstone).dull());
    bike.headLamp({0, 0.97f, 0.52f}, 0.09f);
    // Carries the lamp from the steering head. It ends 6 cm behind the lamp's centre, within the
    // radius of 9 cm.
    bike.add(rod({0, 0.98f, 0.3f}, {0, 0.97f, 0.46f}, 0.02f, 4).painted(kChrome));
    bike.tailLamp({0, 0.62f, -1.27f});
    bike.exhausts(
        {{0.14f, 0.55f, 0.02f}, {0.24f, 0.34f, -0.1f}, {0.26f, 0.34f, -0.85f}, {0.28f, 0.56f, -1.3f}}, 0.04f);
    bike.frontMudguard(60, 130, kCrimson);
    // The lean is 0 here, against 14 on the police bike and 48 on the sport bike.
    return bike.finish({0, 0.77f, -0.52f}, {0.27f, 0.42f, 0.16f}, 0, kTeal, kOrange);
}

}  // namespace adeda::content

// Everyday cars. All four stand on the same wheels, so that one template can wear any of them.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

// Both levels of detail read their wheels from here. The body plans below have their widest
// stations at z -1.3 and 1.3, half of this wheelbase, so a change to it has to be carried into
// them.
const Chassis kChassis{
    .wheelbase = 2.6f,
    .track = 1.6f,
    .wheel = {.radius = 0.35f, .width = 0.26f, .rimShare = 0.6f, .rim = kSilver, .spokes = 0, .sides = 10}};
// Shared by the near and the far model, so that the lamps stay at about the same height when one
// replaces the other.
constexpr float kLampHeight = 0.72f;

struct Design {
    BodyPlan body;
    CabinPlan cabin;
    // A plain function pointer, so a lambda given here cannot capture anything. Null means no
    // extras. Only inDetail calls it, so what it adds is seen close up and not from afar.
    void (*decorate)(Coachwork&) = nullptr;
};

Design saloon(Color paint) {
    return {
        {paint,
         {{-2.05f, 0.84f, 0.36f, 0.93f},
          {-1.3f, 0.9f, 0.26f, 0.96f},
          {1.3f, 0.9f, 0.26f, 0.92f},
          {2.0f, 0.82f, 0.32f, 0.85f}},
         0.13f,
         paint},
        {.sill = {0.99f, 0.75f, -1.35f, 0.77f}, .roof = {1.5f, 0.28f, -0.9f, 0.64f}, .pillars = {-0.28f}}};
}

Design hatchback(Color paint) {
    return {{paint,
             {{-1.85f, 0.82f, 0.36f, 0.95f},
              {-1.3f, 0.9f, 0.26f, 0.98f},
              {1.3f, 0.9f, 0.26f, 0.94f},
              {1.85f, 0.8f, 0.32f, 0.85f}},
             0.18f},
            {.sill = {1.0f, 0.85f, -1.75f, 0.75f},
             .roof = {1.58f, 0.3f, -1.4f, 0.64f},
             .pillars = {-0.45f},
             .roofColor = kWhite}};
}

// The long rear pillar makes the blank sides of the van: fromAfar tests for a value of 1 or more
// and then leaves the flanks painted instead of glazed.
Design bakersVan() {
    return {{kPowder,
             {{-2.0f, 0.88f, 0.34f, 1.1f, 0},
              {-1.3f, 0.9f, 0.27f, 1.1f, 0},
              {1.3f, 0.9f, 0.27f, 1.08f},
              {1.95f, 0.82f, 0.32f, 0.92f}},
             0.08f},
            {.sill = {1.16f, 1.15f, -2.02f, 0.85f},
             .roof = {1.95f, 0.75f, -1.95f, 0.78f},
             .rearPillar = 2.1f,
             .roofColor = kWhite},
            [](Coachwork& van) {
                van.flankStripe(0.84f, 0.98f, kCoral);
                // The lettering's middle, y 1.48, falls between the sill at 1.16 and the roof at
                // 1.95, on the blank panel.
                van.markFlanks(lettering("BUNS", 0.34f).painted(kNavy), {-0.9f, 1.48f});
            }};
}

Shape taxiSign() {
    return box(0.56f, 0.18f, 0.2f).tapered(0.85f, 0.6f).at(0, 1.61f, -0.25f).painted(kWhite);
}

Design taxi() {
    Design design = saloon(kYellow);
    design.decorate = [](Coachwork& cab) {
        // Twelve squares in two rows make a chequered band from z -0.72 to 0.72. Square 0 is at z
        // -0.66 in the lower row, square 1 at -0.54 in the upper, so neighbours touch only at
        // their corners.
        for (int i = 0; i < 12; ++i)
            cab.paintFlanks(rectangle({-0.66f + 0.12f * i, i % 2 ? 0.74f : 0.64f}, {0.12f, 0.1f}), kInk);
        // The sign's rear face leans in by 0.04 over its height of 0.18, about 12 degrees, so the
        // text is turned to match and set a few millimetres behind it.
        cab.add(taxiSign() + lettering("TAXI", 0.1f).turned(12, 0, 0).at(0, 1.61f, -0.336f).painted(kInk));
    };
    return design;
}

// The result is left unfinished, so that the caller can either finish it into a whole model or
// take just its body mesh. The decoration comes last, on a body that already has its fittings.
Coachwork inDetail(const Design& design) {
    Coachwork car("traffic", Coachwork::Use::background, kChassis, design.body);
    car.cabin(design.cabin);
    car.headLamps(roundedRectangle({0.56f, kLampHeight - 0.04f}, {0.26f, 0.15f}, 0.04f, 1));
    car.grille({0.66f, 0.16f}, kLampHeight - 0.05f, 1);
    car.tailLamps(rectangle({0.62f, kLampHeight + 0.03f}, {0.24f, 0.16f}));
    car.bumpers(0.42f, 0.16f, kSilver);
    car.numberPlate("", kLampHeight - 0.04f);
    if (design.decorate) design.decorate(car);
    return car;
}

// Both cabin rings must list their corners in the same order, because the loft joins them point by
// point.
Path planRing(const CabinLevel& level, float y) {
    const float w = level.halfWidth;
    return {{-w, y, level.front}, {w, y, level.front}, {w, y, level.rear}, {-w, y, level.rear}};
}

// The same proportions and colours in about 150 triangles, for 50 m and beyond.
Shape fromAfar(const Design& design) {
    const auto& [sill, roof] = std::pair(design.cabin.sill, design.cabin.roof);
    std::vector<Path> rings;
    // Each cross-section shrinks to four corners. The crown is added to the whole top edge, so the
    // car keeps its full height although its top is now flat.
    for (const Station& at : design.body.stations)
        rings.push_back({{-at.halfWidth, at.bottom, at.z},
                         {-at.halfWidth, at.top + at.crown, at.z},
                         {at.halfWidth, at.top + at.crown, at.z},
                         {at.halfWidth, at.bottom, at.z}});
    Shape car = loft(rings).painted(design.body.paint).shaded();
    // The loft starts 0.1 below the sill, inside the body, and the clip drops its lowest
    // centimetre. Glass goes on first and the roof colour second, since the glass test also takes
    // in the upward faces. With a long rear pillar, as on the van, only faces that look mostly
    // forward, back or up become glass.
    car +=
        loft({planRing(sill, sill.y - 0.1f), planRing(roof, roof.y)})
            .painted(design.body.paint)
            .clipped(Axis::y, sill.y - 0.09f, 10)
            .paintedWhere([&](Vec3, Vec3 n) { return std::abs(n.x) < 0.5f || design.cabin.rearPillar < 1; },
                          kDarkGlass)
            .paintedWhere([](Vec3, Vec3 n) { return n.y > 0.95f; },
                          design.cabin.roofColor.value_or(design.body.paint));

    const auto pillar = [&](float sillZ, float roofZ) {
        return rod({sill.halfWidth, sill.y - 0.1f, sillZ}, {roof.halfWidth, roof.y - 0.03f, roofZ}, 0.07f, 3);
    };
    car +=
        (pillar(sill.front, roof.front) + pillar(sill.rear, roof.rear)).painted(design.body.paint).paired();

    // The stations must run from tail to nose: the first places the red lamps and the last the
    // white ones. The white ones are inverted to face forwards, and the 3 cm gap keeps both clear
    // of the bodywork.
    const Shape lamp = quad(0.3f, 0.16f).at(0.58f, kLampHeight, 0).paired();
    car += lamp.at(0, 0, design.body.stations.front().z - 0.03f).painted(kLampRed);
    car += lamp.inverted().at(0, 0, design.body.stations.back().z + 0.03f).painted(kLampWhite);
    const WheelStyle& wheel = kChassis.wheel;
    // One seven-sided cylinder stands for two wheels and the axle between them, 1.6 + 0.26 = 1.86
    // long. It is built upright, with a hubcap 2 cm beyond either end, then laid across the car
    // and mirrored to the other axle.
    const Shape axle = cylinder(wheel.radius, kChassis.track + wheel.width, 7).painted(kTyre);
    const Shape hubcaps = disc(wheel.radius * wheel.rimShare, 5)
                              .at(0, (kChassis.track + wheel.width) / 2 + 0.02f, 0)
                              .painted(wheel.rim)
                              .paired(Axis::y);
    return car +
           (axle + hubcaps).turned(0, 0, 90).at(0, wheel.radius, kChassis.wheelbase / 2).paired(Axis::z);
}

}  // namespace

TrafficModels trafficModels() {
    // The last but one is drawn twice as often as the others, so it is the plainest.
    const Design designs[] = {hatchback(kMint), hatchback(kOrange), hatchback(kPink),
                              hatchback(kSky),  bakersVan(),        saloon(kBlue),
                              saloon(kCrimson), saloon(kSilver),    taxi()};
    // The first design is built twice: here as the complete template with its wheels, and again in
    // the loop as a mesh.
    TrafficModels models{inDetail(designs[0]).finish(), {}, {}};
    for (const Design& design : designs) {
        // Both lists grow in step, so the same index gives the near and the far mesh of one
        // design.
        models.highDetail.push_back(inDetail(design).wholeBody().mesh("traffic_high"));
        models.lowDetail.push_back(fromAfar(design).mesh("traffic_low"));
    }
    return models;
}

}  // namespace adeda::content

// The race field. Each car can be told from the others from behind, which is how the player meets them.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

// Neither player nor background, so bumpers and wings are merged into the body, while the lamps
// still get a glowing piece of their own.
constexpr Coachwork::Use kOpponent = Coachwork::Use::opponent;

// Fields not named here keep their defaults, such as a tyre width of 0.3. The hubs come out at x =
// 0.84 and z = 1.35 either side of the middle, which is why most bodies below have a station at or
// near 1.35. Zero spokes gives a hubcap.
Chassis raceChassis(Color rim, int spokes) {
    return {.wheelbase = 2.7f,
            .track = 1.68f,
            .wheel = {.radius = 0.36f, .rim = rim, .spokes = spokes, .sides = 12}};
}

// Shows the order the builders share: shell, then cabin, then paint and fittings, then finish.
// Stripes read the cabin's extent, so they can't come before it. Stations run from tail to nose as
// z, half width, bottom, top and an optional crown.
VehicleModel grandTourer() {
    Coachwork car("grand_tourer", kOpponent, raceChassis(kWhite, 5),
                  {.paint = kBlue,
                   .stations = {{-2.05f, 0.8f, 0.38f, 0.88f},
                                {-1.8f, 0.91f, 0.28f, 0.93f},
                                {-1.3f, 0.96f, 0.22f, 0.97f},
                                {-0.2f, 0.9f, 0.2f, 0.88f},
                                {1.35f, 0.94f, 0.22f, 0.92f, 0},
                                {1.95f, 0.86f, 0.25f, 0.78f, 0},
                                {2.25f, 0.66f, 0.3f, 0.62f}},
                   .shoulder = 0.2f,
                   .arches = kBlue});
    car.cabin({.sill = {0.95f, 0.3f, -1.75f, 0.72f}, .roof = {1.36f, -0.2f, -0.9f, 0.58f}});
    // Wholly on one side, so it is mirrored into twin stripes with a gap of 0.08 between them.
    car.stripes(0.04f, 0.22f, kWhite);
    car.raceNumber("2", {0.2f, 0.55f}, 0.2f);
    car.headLamps(ellipse({0.6f, 0.66f}, {0.12f, 0.08f}, 10));
    car.grille({0.7f, 0.2f}, 0.46f, 0);
    // The outer pair comes first and so becomes the brake lamps; the inner pair below only glows.
    car.tailLamps(circle({0.6f, 0.7f}, 0.085f, 8));
    car.tailLamps(circle({0.38f, 0.7f}, 0.065f, 8));
    car.exhausts({0.45f, 0.34f, -2.2f});
    car.add(wedge(1.3f, 0.12f, 0.25f).turned(0, 180, 0).at(0, 0.97f, -1.98f).painted(kWhite));
    return car.finish();
}

// No arches are given, so the shell stays uncut and has no wells or lips. The front tyres reach x
// = 0.84 + 0.15 = 0.99 against a half width of 0.92, and so stand 0.07 clear of the flanks.
VehicleModel rallyWagon() {
    Coachwork car("rally_wagon", kOpponent, raceChassis(kGold, 6),
                  {.paint = kGreen,
                   .stations = {{-2.1f, 0.88f, 0.36f, 0.97f},
                                {-1.4f, 0.92f, 0.26f, 0.98f},
                                {1.35f, 0.92f, 0.25f, 0.93f},
                                {2.1f, 0.86f, 0.3f, 0.84f}},
                   .shoulder = 0.08f});
    car.cabin({.sill = {1.01f, 0.8f, -2.05f, 0.82f},
               .roof = {1.52f, 0.35f, -1.9f, 0.72f},
               .pillars = {-0.25f, -1.1f},
               .rearPillar = 0.16f});
    car.flankStripe(0.7f, 0.82f, kYellow);
    car.raceNumber("3", {0.1f, 0.6f}, 0.2f);
    car.headLamps(rectangle({0.6f, 0.68f}, {0.3f, 0.14f}));
    car.grille({0.76f, 0.18f}, 0.68f, 2);
    car.tailLamps(rectangle({0.7f, 0.76f}, {0.16f, 0.28f}));
    // Merged into the body for an opponent, so these bumpers never come off.
    car.bumpers(0.42f, 0.2f, kTrim);
    car.numberPlate("", 0.72f);
    car.exhausts({0.5f, 0.28f, -2.25f});
    // The rail is modelled on the right and mirrored; the spare tyre and the box below lie on the
    // centre line and are added as they are.
    car.add(beam({0.55f, 1.57f, 0}, {0.55f, 1.57f, -1.75f}, 0.05f, 0.07f).painted(kTrim).paired());
    car.add(torus(0.24f, 0.11f, 10, 5).at(0, 1.66f, -1.3f).painted(kTyre) +
            bevelBox(0.7f, 0.22f, 0.6f, 0.05f).at(0, 1.65f, -0.45f).painted(kYellow));
    return car.finish();
}

VehicleModel bubbleRacer() {
    Coachwork car("bubble_racer", kOpponent, raceChassis(kWhite, 0),
                  {.paint = kYellow,
                   .stations = {{-1.95f, 0.66f, 0.36f, 0.7f},
                                {-1.72f, 0.86f, 0.28f, 0.92f, 0.08f},
                                {-1.3f, 0.93f, 0.25f, 1.0f, 0.1f},
                                {0, 0.86f, 0.24f, 0.98f, 0.1f},
                                {1.3f, 0.93f, 0.25f, 0.98f, 0.08f},
                                {1.72f, 0.86f, 0.28f, 0.88f, 0.08f},
                                {1.95f, 0.66f, 0.34f, 0.68f}},
                   .shoulder = 0.28f,
                   .arches = kInk});
    car.cabin({.sill = {1.06f, 0.65f, -1.3f, 0.68f},
               .roof = {1.62f, 0.2f, -0.65f, 0.54f},
               .pillars = {-0.25f},
               .rearPillar = 0.18f,
               .roofColor = kInk,
               .bow = 0.22f});
    // Crosses the middle, so it remains one broad stripe instead of being mirrored onto itself.
    car.stripes(-0.14f, 0.14f, kInk);
    car.raceNumber("4", {0, 0.58f}, 0.2f);
    // This car has no other front lamps, so the spot lamps also supply the positions of its
    // headlamps.
    car.spotLamps({0.56f, 0.82f, 1.92f}, 0.14f);
    car.tailLamps(ellipse({0.52f, 0.7f}, {0.09f, 0.12f}, 8));
    car.bumpers(0.4f, 0.1f, kChrome);
    car.exhausts({0.25f, 0.3f, -2.15f});
    return car.finish();
}

// The negative crown at z = 1.4 lets the middle of the bonnet dip 0.04 below its edges, where the
// other stations are flat.
VehicleModel wedgeRacer() {
    Coachwork car("wedge_racer", kOpponent, raceChassis(kSilver, 4),
                  {.paint = kPurple,
                   .stations = {{-2.05f, 0.92f, 0.36f, 0.98f, 0},
                                {-1.35f, 0.97f, 0.2f, 0.98f, 0},
                                {0.4f, 0.93f, 0.18f, 0.88f, 0},
                                {1.4f, 0.94f, 0.18f, 0.87f, -0.04f},
                                {2.25f, 0.84f, 0.22f, 0.46f, 0}},
                   .shoulder = 0.05f,
                   .arches = kPurple});
    car.cabin({.sill = {0.91f, 1.0f, -1.5f, 0.8f},
               .roof = {1.27f, 0.05f, -0.8f, 0.58f},
               .rearPillar = 0.35f,
               .bow = 0.08f});
    car.flankStripe(0.34f, 0.44f, kNeonCyan);
    car.raceNumber("5", {0, 0.62f}, 0.17f);
    car.headLamps(rectangle({0.56f, 0.58f}, {0.34f, 0.08f}));
    car.paintTail(rectangle({0, 0.76f}, {1.64f, 0.26f}), kShadowed);
    // Each lens runs from x = 0.06 to 0.78, and its surround starts at 0.04. Both stay on the
    // right of the middle, as they must to be mirrored into a pair.
    car.tailLamps(rectangle({0.42f, 0.78f}, {0.72f, 0.08f}));
    // The struts reach down to 1.26 - 0.3 = 0.96, just under the body's top of 0.98, so their feet
    // are sunk in and show no gap. Change the height and the strut length together.
    car.wing({0.88f, 1.26f, -1.9f}, 0.4f, 0.3f, kNeonCyan);
    car.exhausts({0.5f, 0.45f, -2.2f});
    return car.finish();
}

// No shoulder is given, so the plan's default applies.
VehicleModel stockCar() {
    Coachwork car("stock_car", kOpponent, raceChassis(kRed, 8),
                  {.paint = kWhite,
                   .stations = {{-2.25f, 0.88f, 0.34f, 0.98f},
                                {-1.35f, 0.95f, 0.2f, 0.98f},
                                {1.35f, 0.95f, 0.18f, 0.91f},
                                {1.95f, 0.92f, 0.17f, 0.82f},
                                {2.2f, 0.82f, 0.17f, 0.68f}},
                   .arches = kRed});
    car.cabin({.sill = {1.0f, 0.7f, -1.5f, 0.8f},
               .roof = {1.44f, 0.15f, -0.85f, 0.66f},
               .pillars = {-0.4f},
               .roofColor = kRed});
    // The lower edge at 0.15 is below the floor at every station, the lowest being 0.17, so the
    // red reaches the bottom of the flank all along.
    car.flankStripe(0.15f, 0.46f, kRed);
    // Uses the mark directly instead of raceNumber, so there is no white disc behind the digits.
    car.markFlanks(lettering("66", 0.34f, 0, Typeface::blackItalic).painted(kNavy), {0, 0.68f});
    // Far enough ahead of the cabin for markTop to choose the bonnet over the roof.
    car.markTop(polygon(star({0, 0}, 0.42f, 0.18f)).painted(kNavy), {0, 1.45f});
    car.headLamps(rectangle({0.56f, 0.58f}, {0.34f, 0.1f}));
    car.grille({0.9f, 0.14f}, 0.34f, 0);
    // Wider than the tail, so the band runs from edge to edge; it crosses the middle and is
    // painted once.
    car.paintTail(rectangle({0, 0.44f}, {2, 0.24f}), kRed);
    car.tailLamps(rectangle({0.56f, 0.78f}, {0.42f, 0.13f}));
    car.exhausts({0.55f, 0.32f, -2.38f});
    car.add(box(1.6f, 0.22f, 0.03f).turned(-25, 0, 0).at(0, 1.1f, -2.25f).painted(kNavy));
    return car.finish();
}

// The strongly negative crowns leave raised wings over the wheels with a hollow between them: at z
// = 1.35 the edges are at 0.94 and the middle at 0.79.
VehicleModel prototypeRacer() {
    Coachwork car("prototype_racer", kOpponent, raceChassis(kPowder, 6),
                  {.paint = kCoral,
                   .stations = {{-2.2f, 0.92f, 0.4f, 0.78f, -0.04f},
                                {-1.35f, 0.98f, 0.17f, 0.95f, -0.12f},
                                {-0.4f, 0.94f, 0.16f, 0.72f},
                                {0.5f, 0.94f, 0.16f, 0.7f},
                                {1.35f, 0.98f, 0.16f, 0.94f, -0.15f},
                                {1.9f, 0.95f, 0.16f, 0.74f, -0.15f},
                                {2.25f, 0.85f, 0.17f, 0.42f, -0.03f}},
                   .shoulder = 0.17f,
                   .arches = kCoral});
    car.canopy({0.8f, 0.95f, -0.85f, 0.5f}, 0.44f);
    car.stripes(-0.22f, 0.22f, kPowder);
    car.raceNumber("7", {0, 0.44f}, 0.18f);
    car.headLamps(ellipse({0.72f, 0.62f}, {0.1f, 0.12f}, 8));
    car.tailLamps(rectangle({0.7f, 0.6f}, {0.24f, 0.14f}));
    car.wing({0.95f, 1.24f, -2.1f}, 0.42f, 0.48f, kPowder);
    car.exhausts({0.2f, 0.56f, -2.35f}, 0.07f);
    // A thin fin on the centre line, so it is not mirrored. Its top rear corner, at 1.2 and z =
    // -1.95, ends just below the wing, which is set at 1.24; moving one means moving the other.
    car.add(
        profile({{-0.6f, 0.75f}, {-0.5f, 1.14f}, {-1.95f, 1.2f}, {-2.05f, 0.72f}}, 0.05f).painted(kPowder));
    return car.finish();
}

}  // namespace

// Builds the car anew on each call. Every index is valid: 6 wraps round to 0, and -1 gives the
// same car as 1, not the last one.
VehicleModel opponentModel(int index) {
    // The position in this list is the index callers use, so reordering changes who gets which
    // car. Raise kOpponentModelCount only together with the list, or the extra entries would be
    // null pointers.
    constexpr VehicleModel (*kField[kOpponentModelCount])() = {grandTourer, rallyWagon, bubbleRacer,
                                                               wedgeRacer,  stockCar,   prototypeRacer};
    return kField[std::abs(index) % kOpponentModelCount]();
}

}  // namespace adeda::content

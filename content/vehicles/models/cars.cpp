// The player's road cars.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

// Each function builds one player car and returns it as a finished model. It gives Coachwork a
// chassis and a row of body stations from tail to nose, raises a cabin or opens a cockpit, lays on
// paint and trim, and ends with finish(). Nothing is shared between the cars, so a change to one
// leaves the others alone. Within a car the order matters: the cabin works on the shell, and later
// paint lies over earlier paint. Lengths share one scale, with +X right, +Y up and +Z forward, so
// a height or depth must be checked against the stations near it.
VehicleModel rallyHatchModel() {
    Coachwork car("rally_hatch", Coachwork::Use::player,
                  {.wheelbase = 2.5f, .track = 1.66f, .wheel = {.rim = kWhite, .spokes = 6}},
                  {.paint = kOrange,
                   .stations = {{-1.85f, 0.83f, 0.36f, 0.97f},
                                {-1.65f, 0.9f, 0.3f, 1.0f},
                                {-1.25f, 0.92f, 0.26f, 1.0f},
                                {0, 0.9f, 0.25f, 0.97f},
                                {0.8f, 0.91f, 0.25f, 0.96f},
                                {1.3f, 0.92f, 0.26f, 0.94f},
                                {1.7f, 0.88f, 0.28f, 0.88f},
                                {1.9f, 0.78f, 0.32f, 0.82f}},
                   .shoulder = 0.15f});
    // The pillar's z has to lie between the windscreen corner and the rear pillar at both heights.
    // At the roof that is from 0.2 - 0.08 = 0.12 back to -1.35 + 0.25 = -1.1, and -0.55 fits.
    car.cabin({.sill = {1.02f, 0.72f, -1.72f, 0.78f},
               .roof = {1.6f, 0.2f, -1.35f, 0.65f},
               .pillars = {-0.55f},
               .roofColor = kWhite});
    // Comes after cabin() because the stripes run over the roof too.
    car.stripes(0.05f, 0.24f, kTeal);
    car.flankStripe(0.25f, 0.4f, kTrim);
    car.doors({0.68f, -0.6f});
    // The position is z, then y. A radius of 0.2 about y 0.65 covers 0.45 to 0.85, which clears
    // the flank stripe's upper edge at 0.4, and in z it stays between the two door seams.
    car.raceNumber("1", {0.08f, 0.65f}, 0.2f);
    car.headLamps(circle({0.58f, 0.66f}, 0.115f));
    car.grille({0.76f, 0.2f}, 0.66f, 2);
    car.spotLamps({0.2f, 0.58f, 2.08f}, 0.1f, kYellow);
    car.tailLamps(roundedRectangle({0.6f, 0.79f}, {0.28f, 0.2f}, 0.05f, 1));
    car.bumpers(0.42f, 0.2f, kTrim);
    car.numberPlate("PIP 1", 0.7f);
    car.wing({0.68f, 1.66f, -1.55f}, 0.36f, 0.16f, kTeal);
    car.exhausts({0.5f, 0.29f, -2.02f});
    car.add(wedge(0.34f, 0.09f, 0.4f).at(0, 1.655f, -0.1f).painted(kWhite));
    // An unturned quad faces the rear, so the half turn makes this one face forward. It stands
    // 0.005 ahead of the wedge's front end at z 0.1, so the two surfaces don't fight for the same
    // depth.
    car.add(quad(0.28f, 0.05f).turned(0, 180, 0).at(0, 1.665f, 0.105f).painted(kShadowed));
    // x 0.83 is half the track of 1.66, which puts each flap in line with its wheels.
    car.add(box(0.3f, 0.26f, 0.02f).at(0.83f, 0.24f, -1.72f).painted(kRed).dull().paired());  // mud flaps
    return car.finish();
}

VehicleModel muscleCarModel() {
    // The rear wheels come out at 0.37 * 1.12, about 0.414 in radius. Arches in the body colour
    // replace the default trim colour; fields that are not named keep the defaults in the header.
    Coachwork car("muscle_car", Coachwork::Use::player,
                  {.wheelbase = 2.85f,
                   .track = 1.7f,
                   .wheel = {.radius = 0.37f, .rimShare = 0.62f},
                   .rearWheelScale = 1.12f},
                  {.paint = kYellow,
                   .stations = {{-2.25f, 0.9f, 0.5f, 1.06f, 0.02f},
                                {-2.0f, 0.95f, 0.36f, 1.03f},
                                {-1.4f, 0.98f, 0.28f, 1.05f},
                                {-0.6f, 0.93f, 0.25f, 0.97f},
                                {0.5f, 0.93f, 0.24f, 0.94f},
                                {1.4f, 0.95f, 0.25f, 0.93f},
                                {2.05f, 0.93f, 0.3f, 0.88f},
                                {2.2f, 0.9f, 0.38f, 0.86f, 0.03f}},
                   .shoulder = 0.09f,
                   .arches = kYellow});
    car.cabin(
        {.sill = {1.02f, 0.42f, -1.75f, 0.8f}, .roof = {1.5f, -0.08f, -0.95f, 0.66f}, .rearPillar = 0.3f});
    car.stripes(0.04f, 0.3f, kInk);
    car.flankStripe(0.38f, 0.47f, kInk);
    car.doors({0.55f, -0.7f});
    car.grille({1.56f, 0.28f}, 0.66f, 0);
    // Each call makes a mirrored pair, so two calls give four lamps. The outer one starts at x
    // 0.57 and the inner one ends at 0.505, and z 2.3 is just ahead of the nose at 2.2 + 0.07 =
    // 2.27.
    car.spotLamps({0.66f, 0.66f, 2.3f}, 0.09f);
    car.spotLamps({0.43f, 0.66f, 2.3f}, 0.075f);
    // Laid before the lamps as their dark surround: it reaches x 0.81 and y 0.74 to 0.96, while
    // the lamps reach 0.77 and 0.79 to 0.91.
    car.paintTail(rectangle({0, 0.85f}, {1.62f, 0.22f}), kShadowed);
    car.tailLamps(roundedRectangle({0.52f, 0.85f}, {0.5f, 0.12f}, 0.04f, 1));
    car.bumpers(0.47f, 0.12f, kChrome);
    car.numberPlate("V8 GRR", 0.64f);
    car.exhausts({0.58f, 0.36f, -2.38f}, 0.075f);
    car.addBreakable("spoiler",
                     wedge(1.6f, 0.14f, 0.28f).turned(0, 180, 0).at(0, 1.13f, -2.16f).painted(kInk));

    // The bonnet's middle is at 0.93 + 0.05 = 0.98 near z 1.4. The box starts at 1.02 - 0.08 =
    // 0.94, so it is sunk into the bonnet and leaves no gap.
    Shape blower = bevelBox(0.4f, 0.16f, 0.5f, 0.04f).at(0, 1.02f, 1.35f).painted(kSteel);
    blower += extrusion(roundedRectangle({0, 0}, {0.46f, 0.14f}, 0.06f), 0.36f)
                  .smooth()
                  .at(0, 1.15f, 1.42f)
                  .painted(kChrome);
    // The housing's front face is at 1.42 + 0.18 = 1.6, so the discs lie 0.005 ahead of it.
    blower += disc(0.05f, 8).aimed(kForward).row(3, {0.13f, 0, 0}).at(0, 1.15f, 1.605f).painted(kRed);
    car.add(blower);
    return car.finish();
}

VehicleModel policeCarModel() {
    Coachwork car("police_car", Coachwork::Use::player,
                  {.wheelbase = 2.85f, .track = 1.68f, .wheel = {.rim = kCharcoal, .spokes = 0}},
                  {.paint = kNavy,
                   .stations = {{-2.25f, 0.85f, 0.4f, 0.95f},
                                {-2.0f, 0.92f, 0.32f, 0.99f},
                                {-1.4f, 0.94f, 0.27f, 0.99f},
                                {0.8f, 0.93f, 0.25f, 0.97f},
                                {1.45f, 0.94f, 0.26f, 0.95f},
                                {2.0f, 0.9f, 0.29f, 0.89f},
                                {2.2f, 0.82f, 0.34f, 0.83f}},
                   .arches = kNavy});
    car.cabin({.sill = {1.02f, 0.8f, -1.45f, 0.8f},
               .roof = {1.56f, 0.28f, -0.98f, 0.66f},
               .pillars = {-0.3f},
               .roofColor = kWhite});
    // Goes on before the lettering, which lies on this panel.
    car.paintFlanks(rectangle({0, 0.67f}, {1.76f, 0.62f}), kWhite);
    car.markFlanks(lettering("POLICE", 0.2f).painted(kNavy), {0, 0.64f});
    // The points are x, then z, and cover both halves. The panel narrows towards the nose, yet at
    // the star's centre, z 1.5, it is still about 0.44 to each side, enough for a star of radius
    // 0.26.
    car.paintTop({{-0.3f, 2.15f}, {0.3f, 2.15f}, {0.55f, 1.0f}, {-0.55f, 1.0f}}, kWhite);
    car.markTop(polygon(star({0, 0}, 0.26f, 0.13f, 6)).painted(kGold), {0, 1.5f});
    car.markTail(lettering("POLICE", 0.11f).painted(kWhite), {0, 0.8f});
    car.headLamps(roundedRectangle({0.6f, 0.68f}, {0.32f, 0.14f}, 0.04f, 1));
    car.grille({0.74f, 0.22f}, 0.66f, 3);
    car.tailLamps(roundedRectangle({0.62f, 0.78f}, {0.28f, 0.16f}, 0.04f, 1));
    car.bumpers(0.43f, 0.18f, kSilver);
    car.numberPlate("PD 04", 0.62f);
    car.exhausts({0.55f, 0.3f, -2.38f});
    car.sirenBar(-0.25f);
    car.add(rod({0.6f, 1.0f, -1.9f}, {0.6f, 1.75f, -2.05f}, 0.01f, 3).painted(kTrim));

    // The points are z, then y. The rear edge at z 2.3 stands just clear of the nose at 2.27.
    const Shape upright =
        profile({{2.3f, 0.3f}, {2.44f, 0.36f}, {2.44f, 0.78f}, {2.33f, 0.92f}, {2.3f, 0.9f}}, 0.06f);
    const Shape bar =
        rod({-0.36f, 0.58f, 2.41f}, {0.36f, 0.58f, 2.41f}, 0.028f).repeated(2, {0, 0.2f, -0.01f});
    // Only the upright is mirrored, since the bars already run from -0.36 to 0.36. Joined under
    // one name, they make a single breakable part.
    car.addBreakable("push_bar", (upright.at(0.36f, 0, 0).paired() + bar).painted(kTrim));
    return car.finish();
}

VehicleModel convertibleModel() {
    Coachwork car("convertible", Coachwork::Use::player,
                  {.wheelbase = 2.8f,
                   .track = 1.64f,
                   .wheel = {.rimShare = 0.55f, .rim = kPink, .spokes = 0, .sidewall = kWhite}},
                  {.paint = kPink,
                   .stations = {{-2.35f, 0.86f, 0.4f, 0.86f},
                                {-2.0f, 0.92f, 0.3f, 0.93f},
                                {-1.4f, 0.94f, 0.25f, 0.96f},
                                {0.7f, 0.93f, 0.24f, 0.95f},
                                {1.4f, 0.94f, 0.25f, 0.95f, 0.04f},
                                {2.0f, 0.92f, 0.29f, 0.92f, 0},
                                {2.2f, 0.88f, 0.36f, 0.88f, -0.04f}},
                   .shoulder = 0.16f,
                   .arches = kChrome});
    // Takes the place of cabin(): this car has a windscreen but no roof or side windows.
    car.openCockpit({0.97f, 0.55f, -1.2f, 0.78f}, kCream);
    car.paintFlanks({{1.0f, 0.74f}, {-2.4f, 0.84f}, {-2.4f, 0.56f}, {-0.8f, 0.56f}}, kWhite);
    car.doors({0.6f, -0.7f});
    car.spotLamps({0.66f, 0.72f, 2.3f}, 0.115f);
    car.grille({0.95f, 0.22f}, 0.62f, 3);
    car.tailLamps(ellipse({0.58f, 0.68f}, {0.16f, 0.07f}, 10));
    car.bumpers(0.42f, 0.15f, kChrome);
    car.numberPlate("SUNNY", 0.64f);
    car.exhausts({0.55f, 0.3f, -2.48f});

    const Shape fin =
        profile({{-0.9f, 0.9f}, {-2.52f, 1.3f}, {-2.3f, 0.76f}}, 0.14f, 0.04f).smooth().painted(kPink);
    // The turn is about the car's long axis and comes before the move, so it also shifts the fin
    // outwards: at y 0.97 by about 0.085, to x 0.785. The lamp below sits at 0.79 to stay in line
    // with it, so move the two together.
    car.add(fin.turned(0, 0, -5).at(0.7f, 0.06f, 0).paired());
    car.addLit(cone(0.065f, 0.24f, 8).aimed(-kForward).at(0.79f, 1.03f, -2.5f).painted(kLampRed).paired());
    car.add(cone(0.04f, 0.22f, 5).aimed({0, 0.4f, 1}).at(0, 0.97f, 2.05f).painted(kChrome));
    return car.finish();
}

VehicleModel supercarModel() {
    // Negative crowns sink the bonnet between the wings. At z 1.3 the shoulders are at 0.9 and the
    // middle at 0.9 - 0.1 = 0.8.
    Coachwork car("supercar", Coachwork::Use::player,
                  {.wheelbase = 2.7f,
                   .track = 1.76f,
                   .wheel = {.radius = 0.36f,
                             .width = 0.32f,
                             .rimShare = 0.74f,
                             .rim = kGold,
                             .spokes = 7,
                             .spokeWidth = 0.045f},
                   .rearWheelScale = 1.08f},
                  {.paint = kRed,
                   .stations = {{-2.1f, 0.92f, 0.34f, 0.93f, 0},
                                {-1.85f, 1.0f, 0.24f, 0.97f, -0.01f},
                                {-1.3f, 1.02f, 0.18f, 1.0f, -0.03f},
                                {-0.5f, 0.94f, 0.17f, 0.86f, 0.02f},
                                {0.6f, 0.94f, 0.17f, 0.82f, 0.02f},
                                {1.3f, 0.99f, 0.17f, 0.9f, -0.1f},
                                {1.8f, 0.96f, 0.18f, 0.74f, -0.07f},
                                {2.25f, 0.8f, 0.2f, 0.48f, 0}},
                   .arches = kRed});
    // The low roof decides the driver's height here: 1.34 less the helmet's radius and a gap of
    // 0.03 gives 1.155, below the usual 0.87 + 0.3 = 1.17.
    car.cabin({.sill = {0.87f, 0.8f, -1.6f, 0.74f},
               .roof = {1.34f, 0, -0.75f, 0.56f},
               .rearPillar = 0.3f,
               .roofColor = kInk,
               .bow = 0.24f});
    // The span crosses x = 0, so it makes one middle band 0.26 wide instead of two stripes.
    car.stripes(-0.13f, 0.13f, kWhite);
    car.paintFlanks({{0.1f, 0.5f}, {-0.8f, 0.78f}, {-0.78f, 0.34f}}, kShadowed, 2);
    car.flankStripe(0.15f, 0.27f, kTrim);
    car.headLamps({{0.46f, 0.51f}, {0.74f, 0.55f}, {0.82f, 0.66f}, {0.58f, 0.6f}});
    car.grille({1.2f, 0.13f}, 0.33f, 0);
    car.paintTail(roundedRectangle({0, 0.66f}, {1.66f, 0.42f}, 0.08f, 1), kShadowed);
    car.tailLamps(circle({0.68f, 0.76f}, 0.085f, 10));
    car.tailLamps(circle({0.46f, 0.76f}, 0.085f, 10));
    car.numberPlate("RUSH", 0.74f);
    car.wing({0.92f, 1.28f, -2.0f}, 0.44f, 0.34f, kInk);
    car.exhausts({0.14f, 0.52f, -2.26f}, 0.075f);
    // The slab rises from its base, here from 0.16 to 0.2, and so meets the body's underside at
    // the nose. Its tip at z 2.44 is 0.12 ahead of the nose. The outline covers both halves and
    // needs no mirroring.
    car.addBreakable(
        "splitter",
        slab({{-0.95f, 1.85f}, {-0.82f, 2.36f}, {0, 2.44f}, {0.82f, 2.36f}, {0.95f, 1.85f}}, 0.04f)
            .at(0, 0.16f, 0)
            .painted(kTrim));
    car.addBreakable(
        "diffuser",
        wedge(0.04f, 0.2f, 0.4f).turned(0, 180, 0).row(5, {0.3f, 0, 0}).at(0, 0.3f, -2.0f).painted(kTrim));
    return car.finish();
}

}  // namespace adeda::content

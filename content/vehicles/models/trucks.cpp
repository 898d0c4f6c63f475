// The player's trucks, which ride on axles that can be seen to move.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

// A hoop behind the cab, braced to the bed, with four lamps on top.
void addRollBar(Coachwork& truck, float z, float foot, float top, Color color) {
    // The hoop is drawn from foot to foot with its upper corners cut at 45 degrees, so it is
    // already symmetrical and must not be mirrored.
    const Shape hoop = tube({{-0.78f, foot, z},
                             {-0.72f, top - 0.14f, z},
                             {-0.58f, top, z},
                             {0.58f, top, z},
                             {0.72f, top - 0.14f, z},
                             {0.78f, foot, z}},
                            0.045f);
    // Only the brace is mirrored. It starts at x 0.66, top - 0.08, which lies exactly on the
    // hoop's cut corner, and lands 0.8 further back at foot height.
    truck.add((hoop + rod({0.66f, top - 0.08f, z}, {0.78f, foot, z - 0.8f}, 0.04f).paired()).painted(color));
    // Each call makes a lamp on both sides, so two offsets give the four lamps.
    for (const float x : {0.16f, 0.46f}) truck.spotLamps({x, top + 0.13f, z + 0.05f}, 0.09f, kYellow);
}

}  // namespace

// The tail is flat-topped, with no crown on the two rear stations, where the bed is let in. The
// cabin ends at z -0.62, and the bed begins 10 cm behind it.
VehicleModel pickupModel() {
    Coachwork truck("pickup", Coachwork::Use::player,
                    {.wheelbase = 3.0f,
                     .track = 1.8f,
                     .wheel = {.radius = 0.5f,
                               .width = 0.38f,
                               .rimShare = 0.5f,
                               .rim = kCream,
                               .spokes = 0,
                               .lugs = 8,
                               .sides = 12}},
                    {.paint = kTeal,
                     .stations = {{-2.35f, 0.94f, 0.7f, 1.36f, 0},
                                  {-0.6f, 0.96f, 0.62f, 1.36f, 0},
                                  {0.8f, 0.96f, 0.62f, 1.36f},
                                  {1.6f, 0.96f, 0.64f, 1.35f, 0.08f},
                                  {2.1f, 0.93f, 0.66f, 1.29f, 0.08f},
                                  {2.25f, 0.88f, 0.7f, 1.24f}},
                     .shoulder = 0.11f});
    truck.cabin({.sill = {1.42f, 0.85f, -0.62f, 0.84f},
                 .roof = {2.0f, 0.5f, -0.55f, 0.74f},
                 .rearPillar = 0.2f,
                 .roofColor = kCream,
                 .bow = 0.08f});
    // The bed's front, rear and floor height. The cargo and the roll bar below are placed against
    // these figures and do not follow if they change.
    truck.loadBed(-0.72f, -2.26f, 1.1f);
    truck.flankStripe(1.02f, 1.2f, kCream);
    truck.doors({0.8f, -0.45f});
    truck.headLamps(circle({0.66f, 1.03f}, 0.12f));
    truck.grille({0.92f, 0.36f}, 1.02f, 3);
    truck.tailLamps(rectangle({0.78f, 1.08f}, {0.13f, 0.3f}));
    truck.markTail(lettering("MULE", 0.2f).painted(kCream), {0, 1.1f});
    truck.bumpers(0.72f, 0.18f, kChrome);
    truck.exhausts({0.6f, 0.56f, -2.45f});
    truck.liveAxles(kOrange);
    // The bar stands just inside the front of the bed. Its feet at 1.3 are below the body's top
    // edge at 1.36, and its top at 2.04 puts the lamps above the roof at 2.0.
    addRollBar(truck, -0.82f, 1.3f, 2.04f, kChrome);
    // The boards span z -0.6 to 0.8 and so stay between the tyres, which reach in to -1.0 and 1.0.
    truck.add(box(0.2f, 0.05f, 1.4f).at(0.98f, 0.58f, 0.1f).painted(kTrim).paired());  // running boards
    // The crate stands on the bed: its middle at 1.33 less half its height, 0.225, is 1.105, just
    // above the floor at 1.1. It is painted and banded before it is turned, so the bands keep to
    // its own sides. Being breakable, it can be lost from the bed.
    truck.addBreakable("crate", bevelBox(0.6f, 0.45f, 0.6f, 0.03f)
                                    .painted(kWood)
                                    .banded(Axis::y, 0.05f, 0.11f, kBark)
                                    .dull()
                                    .turned(0, 14, 0)
                                    .at(0.3f, 1.33f, -1.8f));
    // The drum is part of the body and cannot come off. Its height of 0.55 likewise puts its base
    // at 1.38 - 0.275 = 1.105.
    truck.add(cylinder(0.22f, 0.55f, 10)
                  .painted(kRed)
                  .banded(Axis::y, 0.05f, 0.16f, kWhite)
                  .at(-0.42f, 1.38f, -1.4f));
    return truck.finish();
}

// The body starts at y 1.3, high above the ground but below the tops of the tyres at 1.6. The
// wheels' inner faces are at x 1.15 - 0.36 = 0.79, so parts slung underneath have to stay narrower
// than that.
VehicleModel monsterTruckModel() {
    Coachwork truck("monster_truck", Coachwork::Use::player,
                    {.wheelbase = 3.1f,
                     .track = 2.3f,
                     .wheel = {.radius = 0.8f,
                               .width = 0.72f,
                               .rimShare = 0.45f,
                               .rim = kPurple,
                               .spokes = 0,
                               .lugs = 9,
                               .sides = 12}},
                    {.paint = kLime,
                     .stations = {{-2.15f, 0.92f, 1.45f, 2.0f, 0},
                                  {-0.6f, 0.98f, 1.3f, 2.0f, 0},
                                  {0.7f, 0.98f, 1.3f, 2.0f},
                                  {1.55f, 1.0f, 1.34f, 1.98f, 0.08f},
                                  {2.0f, 0.94f, 1.36f, 1.9f, 0.08f},
                                  {2.2f, 0.84f, 1.38f, 1.82f}},
                     .shoulder = 0.16f,
                     .arches = kPurple});
    truck.cabin(
        {.sill = {2.05f, 0.75f, -0.75f, 0.8f}, .roof = {2.58f, 0.3f, -0.6f, 0.68f}, .roofColor = kPurple});
    truck.loadBed(-0.85f, -2.06f, 1.78f);
    truck.stripes(-0.2f, 0.2f, kPurple);
    truck.markFlanks(lettering("CHOMP", 0.24f, 0, Typeface::blackItalic).painted(kPurple), {0, 1.66f});
    // The lower edge is level and the upper one climbs outwards from 1.7 to 1.83, which gives the
    // truck its scowl.
    truck.headLamps({{0.36f, 1.7f}, {0.72f, 1.7f}, {0.76f, 1.83f}});
    truck.grille({1.3f, 0.22f}, 1.54f, 0);
    // The teeth hang from the upper edge of the grille, 1.54 + 0.22 / 2 = 1.65. They are 0.2 wide
    // and 0.24 apart, which leaves narrow dark gaps.
    for (const float x : {0.f, 0.24f, 0.48f})
        truck.paintNose({{x - 0.1f, 1.65f}, {x + 0.1f, 1.65f}, {x, 1.48f}}, kWhite, 3);
    truck.tailLamps(rectangle({0.68f, 1.74f}, {0.26f, 0.16f}));
    truck.numberPlate("BIG 8", 1.72f);
    truck.bumpers(1.34f, 0.14f, kChrome);
    truck.exhausts({0.4f, 1.2f, -2.2f}, 0.08f);
    truck.liveAxles(kYellow);
    // The same bar as the pickup's, raised to suit this body: the feet are below its top edge at
    // 2.0 and the hoop is just above the roof at 2.58.
    addRollBar(truck, -0.92f, 1.95f, 2.62f, kYellow);

    // The rails dip to 0.95 between the axles and rise at both ends to 1.4, where they meet the
    // underside of the body. At x 0.5 they clear the tyres' inner faces.
    const Shape cradle =
        tube({{0.5f, 1.4f, 1.7f}, {0.5f, 0.95f, 0.55f}, {0.5f, 0.95f, -0.55f}, {0.5f, 1.4f, -1.7f}}, 0.05f, 5)
            .smooth(80);
    // The box hangs between the rails with 5 cm to spare on either side. Its top, 1.12 + 0.225 =
    // 1.345, reaches into the body, so it does not seem to float.
    truck.add(cradle.painted(kPurple).paired() +
              bevelBox(0.8f, 0.45f, 1.0f, 0.08f).at(0, 1.12f, 0).painted(kTrim));
    return truck.finish();
}

}  // namespace adeda::content

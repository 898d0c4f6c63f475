// The player's oddities: a hot rod and a car that flies.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {

using namespace palette;

namespace {

// The block fills a gap left for it in the body: it spans z 0.5 to 1.2, and hotRodModel's stations
// run low between 0.46 and 1.3. Its underside, 0.78 - 0.15 = 0.63, is sunk a little below the
// body's top there, so no daylight shows between them.
Shape openEngine() {
    Shape engine = bevelBox(0.5f, 0.3f, 0.7f, 0.05f).at(0, 0.78f, 0.85f).painted(kSteel);
    // The cover is tilted about its own centre before it is moved out, and mirrored last, which
    // gives the left one the opposite tilt.
    engine += bevelBox(0.18f, 0.14f, 0.66f, 0.03f)
                  .turned(0, 0, -35)
                  .at(0.25f, 0.92f, 0.85f)
                  .painted(kOrange)
                  .paired();
    // The dark disc has the radius and height of the trumpet's last ring, so it closes the mouth
    // and looks like a hole.
    const Shape trumpet = lathe({{0.04f, 0}, {0.04f, 0.1f}, {0.07f, 0.18f}}, 6).painted(kChrome) +
                          disc(0.07f, 6).at(0, 0.18f, 0).painted(kShadowed);
    engine += trumpet.row(3, {0, 0, 0.19f}).at(0, 0.93f, 0.85f);
    // Each header ends at x 0.72, y 0.42, within the thickness of the side pipe that starts at x
    // 0.72, y 0.4. Move the two together or the join opens.
    const Shape header =
        tube({{0.3f, 0.8f, 0.85f}, {0.55f, 0.72f, 0.75f}, {0.72f, 0.42f, 0.45f}}, 0.04f, 5).smooth(80);
    engine += header.row(3, {0, 0, 0.2f}).painted(kChrome).paired();
    return engine + exhaustPipe({{0.72f, 0.4f, 0.72f}, {0.76f, 0.4f, -0.72f}}, 0.07f).paired();
}

// Tongues of fire that lick back from `front`.
void paintFlames(Coachwork& car, float front) {
    // Each pair is a tongue's middle height and its length. With a front of 0.4 the first runs
    // back to z 0.4 - 0.95 = -0.55 and rises to y 0.65 at its tip. The orange roots are 0.2 high
    // but only 0.15 apart, so they overlap into one sheet at the front, while the shorter yellow
    // cores stay separate.
    for (const auto& [y, reach] : {std::pair{0.58f, 0.95f}, {0.73f, 1.3f}, {0.88f, 1.05f}}) {
        car.paintFlanks({{front, y - 0.1f},
                         {front - reach * 0.45f, y - 0.06f},
                         {front - reach, y + 0.07f},
                         {front, y + 0.1f}},
                        kOrange);
        car.paintFlanks({{front, y - 0.06f}, {front - reach * 0.6f, y + 0.02f}, {front, y + 0.07f}}, kYellow,
                        2);
    }
}

void addJet(Coachwork& car, Vec3 nozzle) {
    // A profile point is a radius and a distance ahead of the nozzle: the lathe's upright axis is
    // first aimed forward, then moved into place.
    const auto turned = [&](const std::vector<Vec2>& profile) {
        return lathe(profile, 12).aimed(kForward).at(nozzle);
    };
    // Neighbouring profiles share their end points, so the differently coloured skins meet without
    // a gap: tail cone, casing, intake lip, dark throat, and a spike that closes the middle.
    car.add((turned({{0.15f, 0.05f}, {0.19f, 0}, {0.25f, 0.25f}}).painted(kSteel) +
             turned({{0.25f, 0.25f}, {0.28f, 0.8f}, {0.25f, 1.1f}}).painted(kWhite) +
             turned({{0.25f, 1.1f}, {0.21f, 1.2f}, {0.17f, 1.1f}}).painted(kCoral) +
             turned({{0.17f, 1.1f}, {0.07f, 1.05f}}).painted(kShadowed) +
             turned({{0.07f, 1.05f}, {0, 1.2f}}).painted(kChrome))
                .paired());
    // The glow ends at radius 0.15, 0.05 ahead of the nozzle, exactly where the steel tail cone
    // begins, and so fills its opening. It is separate from the casing because it goes in with the
    // lit parts.
    car.addLit(
        lathe({{0, 0.02f}, {0.15f, 0.05f}}, 12).graded(kWhite, kBlue).aimed(kForward).at(nozzle).paired());
}

}  // namespace

VehicleModel hotRodModel() {
    // Stations run from tail to nose as z, half width, bottom, top and crown. The top drops from
    // 1.02 to 0.68 between z 0.42 and 0.46 to make room for the engine, and rises again at 1.34 to
    // form the radiator shell.
    Coachwork car("hot_rod", Coachwork::Use::player,
                  {.wheelbase = 2.8f,
                   .track = 1.76f,
                   .wheel = {.radius = 0.36f,
                             .width = 0.24f,
                             .rimShare = 0.55f,
                             .rim = kRed,
                             .spokes = 0,
                             .sidewall = kWhite},
                   .rearWheelScale = 1.36f},
                  {.paint = kPurple,
                   .stations = {{-1.95f, 0.56f, 0.46f, 0.8f},
                                {-1.7f, 0.62f, 0.38f, 1.0f},
                                {-1.1f, 0.68f, 0.33f, 1.08f},
                                {0.1f, 0.66f, 0.3f, 1.05f},
                                {0.42f, 0.52f, 0.3f, 1.02f},
                                {0.46f, 0.38f, 0.3f, 0.68f},
                                {1.3f, 0.34f, 0.3f, 0.66f},
                                {1.34f, 0.36f, 0.3f, 1.02f, 0.08f},
                                {1.5f, 0.35f, 0.3f, 1.0f, 0.08f}},
                   .arches = std::nullopt});
    car.cabin({.sill = {1.1f, 0.12f, -1.3f, 0.6f},
               .roof = {1.6f, 0.02f, -1.2f, 0.56f},
               .rearPillar = 0.4f,
               .roofColor = kCream,
               .bow = 0.04f});
    // The flames start 2 cm behind the step at z 0.42, where the full-width body ends.
    paintFlames(car, 0.4f);
    car.add(openEngine());
    car.grille({0.46f, 0.6f}, 0.68f, 6);
    car.spotLamps({0.52f, 0.84f, 1.6f}, 0.12f);
    car.tailLamps(circle({0.38f, 0.65f}, 0.06f, 8));
    car.numberPlate("HOT 32", 0.62f);
    car.exhausts({0.3f, 0.42f, -2.1f});
    car.add(rod({-0.5f, 0.8f, 1.5f}, {0.5f, 0.8f, 1.5f}, 0.02f, 4).painted(kChrome));
    // The two axle rods follow the chassis figures by hand: z is half the wheelbase, 1.4, and y
    // the wheel radius, 0.36 in front and 0.36 * 1.36 = 0.49 at the rear. Change them along with
    // the wheels.
    car.add(rod({-0.8f, 0.36f, 1.4f}, {0.8f, 0.36f, 1.4f}, 0.045f).painted(kChrome));
    car.add(rod({-0.8f, 0.49f, -1.4f}, {0.8f, 0.49f, -1.4f}, 0.06f).painted(kTrim));
    car.addBreakable("bumper_front",
                     capsule(0.09f, 0.8f).turned(0, 0, 90).at(0, 0.38f, 1.72f).painted(kChrome));
    car.addBreakable("bumper_rear",
                     capsule(0.04f, 1.2f, 6).turned(0, 0, 90).at(0, 0.5f, -2.08f).painted(kChrome));
    return car.finish();
}

VehicleModel flyingCarModel() {
    Coachwork car("flying_car", Coachwork::Use::player,
                  {.wheelbase = 2.6f,
                   .track = 1.6f,
                   .wheel = {.radius = 0.34f, .width = 0.26f, .rimShare = 0.72f, .rim = kCoral, .spokes = 0}},
                  {.paint = kSky,
                   .stations = {{-2.1f, 0.62f, 0.48f, 0.84f},
                                {-1.75f, 0.82f, 0.34f, 0.9f},
                                {-1.3f, 0.88f, 0.27f, 0.92f},
                                {0, 0.88f, 0.25f, 0.9f},
                                {1.3f, 0.88f, 0.27f, 0.9f},
                                {1.8f, 0.76f, 0.33f, 0.8f},
                                {2.15f, 0.52f, 0.4f, 0.7f},
                                {2.3f, 0.3f, 0.45f, 0.64f, 0.02f}},
                   .shoulder = 0.2f,
                   .arches = kWhite});
    car.canopy({0.97f, 0.95f, -1.05f, 0.58f}, 0.56f);
    car.stripes(-0.16f, 0.16f, kWhite);
    car.headLamps(ellipse({0.47f, 0.64f}, {0.13f, 0.06f}, 10));
    car.tailLamps(ellipse({0.3f, 0.68f}, {0.17f, 0.05f}, 10));
    // The exhausts share x and y with the jets added below, so both must move together.
    car.exhausts({0.52f, 1.1f, -2.2f}, 0.02f);
    car.add(cone(0.11f, 0.36f, 8).aimed(kForward).at(0, 0.55f, 2.52f).painted(kCoral));
    addJet(car, {0.52f, 1.1f, -2.25f});

    // The wing is banded before it is tilted, so the stripe follows its own span. The 7 degree
    // tilt lifts the tip to 0.48 + 1.85 * sin 7° = 0.705, and the pod at y 0.745 rests on it.
    const Shape wing = slab({{0.7f, 0.75f}, {1.85f, -0.35f}, {1.85f, -0.85f}, {0.7f, -0.7f}}, 0.08f, 0.035f)
                           .painted(kWhite)
                           .banded(Axis::x, 1.45f, 1.65f, kCoral)
                           .turned(0, 0, 7)
                           .at(0, 0.48f, 0);
    car.add(
        (wing + capsule(0.08f, 0.8f, 6).aimed(kForward).at(1.84f, 0.745f, -0.55f).painted(kSky)).paired());
    // The wing-tip lights differ in colour, green on the right and red on the left, so they are
    // placed one by one instead of being mirrored.
    car.addLit(sphere(0.06f, 6).at(1.84f, 0.745f, -0.14f).painted(kLime) +
               sphere(0.06f, 6).at(-1.84f, 0.745f, -0.14f).painted(kLampRed));
    // The outline gives z and height. The negative turn leans the fin outwards, and its root at x
    // 0.58, y 1.3 lies inside the jet's casing, which hides the joint.
    const Shape fin = profile({{-1.35f, 0}, {-2.0f, 0.55f}, {-2.3f, 0.55f}, {-2.05f, 0}}, 0.06f, 0.025f)
                          .painted(kSky)
                          .banded(Axis::y, 0.36f, 1, kCoral)
                          .turned(0, 0, -22)
                          .at(0.58f, 1.3f, 0);
    // Two separate breakables rather than one mirrored pair, so that one fin can come off without
    // the other.
    car.addBreakable("fin_right", fin);
    car.addBreakable("fin_left", fin.mirrored());
    return car.finish();
}

}  // namespace adeda::content

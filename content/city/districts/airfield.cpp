// The airfield: the terminal and its tower, hangars along the taxiway, light aircraft, and a balloon
// overhead.
#include "content/city/districts/districts.h"
#include "content/city/scenery/facades.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr std::array kLiveries = {kRed, kYellow, kBlue, kTeal, kOrange};

// The nose points along +z. Tipping the model by -9 degrees lifts the nose and lowers the tail, as
// on an aircraft with a tail wheel. The 1.1 m lift then brings the ends of the wheel struts, 1.3 m
// below the axis, to about ground level.
Shape lightAircraft(Color livery) {
    // A lathe turns its profile round the y axis. The quarter turn lays the body down so that
    // profile heights become z, which is why the bands below are measured along z.
    const Shape body = lathe({{0, -4.6f}, {0.25f, -4.5f}, {0.8f, 0}, {0.75f, 2}, {0, 2.9f}}, 6)
                           .turned(90, 0, 0)
                           .painted(palette::kWhite);
    Shape plane = body.banded(Axis::z, 0.5f, 1.4f, kDarkGlass).banded(Axis::z, 2, 3, livery);
    plane += (box(11, 0.18f, 1.7f).at(0, 0.8f, 0.3f) + box(3.6f, 0.12f, 0.9f).at(0, 0.1f, -4) +
              wedge(0.12f, 1.6f, 1.5f).turned(0, 180, 0).at(0, 0.9f, -3.8f))
                 .painted(livery);
    plane += (box(0.2f, 2, 0.06f).turned(0, 0, 35).at(0, 0, 2.85f) +
              beam({0.3f, -0.5f, 0.9f}, {1, -1.3f, 0.9f}, 0.2f, 0.45f).paired())
                 .painted(kCharcoal);
    return plane.turned(-9, 0, 0).at(0, 1.1f, 0);
}

void addTerminal(Dresser& d) {
    const Footprint hall = d.place("terminal", {1100, 600}, {48, 24}, 270);
    addBlock(d.scenery, hall, {.facade = Facade::tealGlass, .size = hall.size, .height = 12});
    // The roof profile is extruded 4 m longer than the hall, so that it overhangs the walls.
    const Shape wing = profile({{-14, 0}, {12, 0}, {18, 4}, {17.5f, 4.6f}, {8, 2}, {-14, 1}}, hall.size.x + 4)
                           .painted(palette::kWhite);
    d.scenery.add(Look::plain,
                  placedOn(hall, wing.at(0, 12, 0) +
                                     signboard("ZIV ADEDA AIR", 2.6f, kNavy, lit(kCream)).at(0, 18.2f, 15)));

    const Footprint tower = d.place("control tower", {992, 612}, {11, 11});
    // The shaft is 30 m tall and the cab's profile starts at 28 m, so the two overlap and leave no
    // gap. The glass band, 31.4 to 34.9 m, stays just inside the cab's slanting wall between 31
    // and 35 m.
    Shape shaft = frustum(4.4f, 2.8f, 30, 8)
                      .standing()
                      .painted(palette::kWhite)
                      .banded(Axis::y, 10, 14, kOrange)
                      .banded(Axis::y, 19, 23, kOrange);
    shaft += lathe({{2.8f, 28}, {6, 31}, {7.2f, 35}, {7.8f, 35}, {7.8f, 36}, {0, 37.5f}}, 8)
                 .flat()
                 .painted(palette::kWhite)
                 .banded(Axis::y, 31.4f, 34.9f, kGlass);
    d.scenery.add(Look::plain,
                  (shaft + cone(0.3f, 9, 4).standing().at(0, 37, 0).painted(kRed)).at(tower.centre));
    // The column takes the shaft's radius at its foot, 4.4 m, and not the 7.8 m of the cab high
    // above.
    d.scenery.addSolidColumn(tower.centre, 4.4f, 36);
}

// The number is painted over the doors and also picks the livery. Numbers 1, 2 and 3 give yellow,
// blue and teal, as index 0 is red.
void addHangar(Dresser& d, Vec2 centre, int number) {
    constexpr float kRadius = 14;
    const Footprint lot = d.place("hangar", centre, {2 * kRadius, 26}, 90);
    const Color livery = kLiveries[number % kLiveries.size()];
    // Nine points in steps of 22.5 degrees trace a half circle flattened to 0.8 of its height. The
    // crown is at 0.8 * 14 - 0.3 = 10.9 m, and the feet are sunk 0.3 m so that no gap shows at the
    // ground.
    Outline arch;
    for (int i = 0; i <= 8; ++i)
        arch.emplace_back(kRadius * std::cos(i * kPi / 8), 0.8f * kRadius * std::sin(i * kPi / 8) - 0.3f);
    Shape hangar = extrusion(arch, lot.size.y)
                       .painted(kSilver)
                       .banded(Axis::z, 10, 12, livery)
                       .banded(Axis::z, -12, -10, livery)
                       .shaded(0.2f);
    // The solid is the same arch extruded to the same length, without paint, so what one hits
    // matches what one sees.
    d.scenery.addSolid(placedOn(lot, extrusion(arch, lot.size.y)));
    Shape front = quad(3.9f, 6.2f).row(4, {4.1f, 0, 0}).at(0, 3.1f, 0).painted(kSlate) +
                  lettering(std::to_string(number), 2.6f).at(0, 8.3f, 0).painted(livery);
    // Flat shapes face -z, so the doors and number are turned round to face out of the lot's
    // front. The 0.06 m keeps them from lying in the same plane as the end wall.
    d.scenery.add(Look::plain,
                  placedOn(lot, hangar + front.turned(0, 180, 0).at(0, 0, lot.size.y / 2 + 0.06f)));
}

void addRadar(Dresser& d) {
    const Footprint lot = d.place("radar", {915, 1135}, {14, 14});
    d.scenery.add(Look::plain, (frustum(6, 4, 12, 6).flat().standing().painted(kOrange) +
                                sphere(8, 10).flat().at(0, 17, 0).painted(palette::kWhite))
                                   .at(lot.centre));
    d.scenery.addSolidColumn(lot.centre, 5.5f, 24);
}

Shape balloon(Color first, Color second) {
    const Shape envelope =
        lathe({{1.5f, 4}, {7, 11}, {9.5f, 17}, {8.5f, 22}, {5, 25.5f}, {0, 26.5f}}, 12).painted(first);
    // The angle round the axis, shifted to run from 0 to 2 pi, is scaled to 12 sectors of 30
    // degrees, one for each side of the lathe. Even sectors take the second colour. An angle of
    // exactly pi gives 12, which is even like sector 0, so the seam keeps its colour.
    const auto isEverySecondGore = [](Vec3 centre, Vec3) {
        return int((std::atan2(centre.x, centre.z) + kPi) * 6 / kPi) % 2 == 0;
    };
    return envelope.paintedWhere(isEverySecondGore, second) +
           (box(2, 1.5f, 2) + rod({0.9f, 0, 0.9f}, {1.1f, 4.2f, 1.1f}, 0.08f, 3).ringed(4)).painted(kWood);
}

Shape fuelTruck() {
    Shape truck =
        standingBox(2.3f, 1.9f, 2).at(0, 0.6f, 3).painted(kYellow).banded(Axis::y, 1.6f, 2.25f, kDarkGlass);
    truck += capsule(1.15f, 6)
                 .turned(90, 0, 0)
                 .at(0, 1.9f, -1)
                 .painted(kChrome)
                 .banded(Axis::z, -1.8f, -0.2f, kRed);
    // The axle's centre is as high as its radius, 0.55 m, so the wheels just touch the ground.
    const Shape axle = cylinder(0.55f, 2.4f, 7).turned(0, 0, 90).at(0, 0.55f, 0);
    return truck +
           (axle.row(2, {0, 0, 5.4f}).at(0, 0, 0.2f) + box(1.6f, 0.4f, 7).at(0, 0.8f, 0)).painted(kRubber);
}

Shape helicopter() {
    Shape craft = sphere(1.5f, 8).scaled(0.85f, 0.9f, 1.5f).at(0, 1.9f, 0).painted(kRed);
    // Whole faces are chosen by their centre: those in front of 0.7 m and above 1.7 m become the
    // canopy. The tail and skids are added afterwards and are not tested.
    craft = craft.paintedWhere([](Vec3 centre, Vec3) { return centre.z > 0.7f && centre.y > 1.7f; }, kGlass);
    craft += (taperedRod({0, 2.2f, -1.5f}, {0, 2.6f, -6.5f}, 0.5f, 0.15f, 5) +
              box(0.1f, 1.5f, 0.7f).at(0, 3.1f, -6.5f))
                 .painted(kRed);
    const Shape skid =
        box(0.14f, 0.14f, 3.6f).at(1.1f, 0.07f, 0) + beam({1.1f, 0, 0}, {0.6f, 1, 0}, 0.12f, 0.5f);
    return craft + (skid.paired() + box(11, 0.06f, 0.35f).ringed(2).turned(0, 30, 0).at(0, 3.6f, 0) +
                    box(0.2f, 0.7f, 0.2f).at(0, 3.3f, 0))
                       .painted(kCharcoal);
}

void addApronFittings(Dresser& d) {
    constexpr float kPaintLift = 0.025f;
    const Footprint apron = d.plan.site(SiteKind::apron, "Apron").area;
    const Footprint stand = d.plan.site(SiteKind::plane, "Airliner").area;
    const Shape border =
        polygon(std::vector{rectangle({}, stand.size + 3.0f), rectangle({}, stand.size + 2.0f)})
            .turned(90, 0, 0)
            .painted(kRed);
    // The dashes are 5 m long and 8 m apart from centre to centre, which leaves gaps of 3 m.
    const Shape leadIn =
        tile(0.5f, 5).repeated(11, {0, 0, -8}).at(0, 0, -stand.size.y / 2 - 5).painted(kYellow);
    d.scenery.add(Look::marking, (border + leadIn).at(stand.centre + kUp * kPaintLift));

    const Vec3 helipad = apron.at(44, -66);
    const Shape paint = polygon(std::vector{circle({}, 9, 20), circle({}, 8, 20)}).painted(kYellow) +
                        lettering("H", 8).painted(palette::kWhite);
    d.scenery.add(Look::marking, paint.turned(90, 0, 0).at(helipad + kUp * kPaintLift));
    d.scenery.add(Look::plain, helicopter().turned(0, 140, 0).at(helipad));
    // The box has the model's heading of 140 degrees, and the two must change together. It covers
    // the cabin but neither the tail boom nor the rotor, which turns at 3.6 m, above the box.
    d.scenery.addSolid({helipad, {2.6f, 4.6f}, 140}, 3.2f);
    for (const Footprint& bay :
         {Footprint{apron.at(52, -20), {2.4f, 8}, 10}, Footprint{apron.at(-20, 78), {2.4f, 8}, 85}}) {
        d.scenery.add(Look::detail, placedOn(bay, fuelTruck()));
        d.scenery.addSolid(bay, 3);
    }
}

// The numbers and stripes are placed by fixed coordinates, so they have to be moved by hand if the
// runway moves in the plan. The edge lights look their street up by name and follow it.
void addRunwayFittings(Dresser& d) {
    constexpr float kRunwayX = 1122;
    // Each end is painted for those arriving over it. At z = 722 one heads north, 360 degrees, and
    // reads 36; at z = 1048 the same paint is turned round and reads 18.
    for (const float end : {0.0f, 180.0f}) {
        Shape paint = tile(1.6f, 22).row(4, {2.8f, 0, 0}).at(7.5f, 0, 0).paired();
        paint +=
            lettering(end == 0 ? "36" : "18", 12).turned(90, 0, 0).scaled(0.9f, 1, 1.6f).at(0, 0.02f, 30);
        d.scenery.add(
            Look::marking,
            paint.painted(palette::kWhite).turned(0, end, 0).at(kRunwayX, 0.025f, end == 0 ? 722 : 1048));
    }
    const auto addEdgeLight = [&](Color color) {
        // The inner function copies the colour because it is called after addEdgeLight has
        // returned, when the parameter is gone. The dresser outlives both, so a reference will do.
        return [&d, color](const Pose& spot) {
            d.scenery.add(Look::detail,
                          pyramid(0.5f, 0.8f, 0.5f).standing().painted(lit(color)).at(spot.position));
        };
    };
    d.line("Runway", 16, 1.5f, addEdgeLight(kLampAmber));
    d.line("Taxiway", 16, 1.5f, addEdgeLight(kLampBlue));

    // The stripes are measured along the sock while it is still upright and centred on its origin.
    // Turning it by -100 degrees then lays it out from the pole with the narrow end drooping 10
    // degrees below level.
    const Shape sock = frustum(0.8f, 0.3f, 4.5f, 6)
                           .painted(kOrange)
                           .banded(Axis::y, -1.3f, -0.4f, palette::kWhite)
                           .banded(Axis::y, 0.5f, 1.4f, palette::kWhite);
    for (const float z : {740.0f, 1030.0f})
        d.scenery.add(Look::detail, (cylinder(0.12f, 8, 4).standing().painted(kSilver) +
                                     sock.turned(0, 0, -100).at(2.3f, 7.2f, 0))
                                        .at(d.plan.onGround({1148, z})));
}

}  // namespace

// Set pieces come first, because place stops the bake if their lot is taken. The scatter comes
// last and fills whatever room is left.
void dressAirfield(Dresser& d) {
    addTerminal(d);
    int number = 0;
    // The hangar at z = 1085 stands 5 m further west than the other two. The number is raised
    // before the call, so counting starts at 1.
    for (const float z : {940.0f, 974.0f, 1085.0f}) addHangar(d, {z > 1000 ? 921 : 926, z}, ++number);
    addRadar(d);
    addApronFittings(d);
    addRunwayFittings(d);
    for (int i = 0; i < 6; ++i) {
        // With a yaw of 270 the 11 m wingspan lies along the row, so a step of 14 m leaves 3 m
        // between wing tips.
        const Footprint lot = d.place("light aircraft", {962, 690 + 14.0f * i}, {11, 8}, 270);
        d.scenery.add(Look::plain, placedOn(lot, lightAircraft(kLiveries[i % kLiveries.size()])));
        // Only the fuselage is solid; the wings, 11 m across, are not.
        d.scenery.addSolid({lot.centre, {1.6f, 7}, lot.yaw}, 2);
    }
    // The balloons hang at 62 and 85 m, so they claim no lot and get no solid.
    d.scenery.add(Look::plain,
                  balloon(kRed, kYellow).at(1040, 62, 1130) + balloon(kTeal, kCream).at(935, 85, 800));

    d.line("Terminal Road", 11, 3, [&](const Pose& spot) { d.plant(onMap(spot.position), Tree::palm); });
    d.scatter(District::airfield, 420, 4.5f, [&](Vec2 point) {
        // Only low things grow near the runway.
        const bool isByRunway = point.x > 975 && point.y > 635;
        // Bushes are added directly, without the solid trunk that plant may give a tree.
        if (isByRunway)
            d.scenery.add(Look::detail, bush(d.random.range(0.8f, 1.6f), lerp(kLeaf, kSand, 0.25f), d.random)
                                            .at(d.plan.onGround(point)));
        else
            d.plant(point, Tree::poplar);
    });
}

}  // namespace adeda::content

// The ramps, the cannon and the bumper.
#include "content/city/stunts/rides.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kFirstSlope =
    2;  // degrees: a ramp comes out of the pad at an angle, so the two never flicker
constexpr int kRampSegments = 10;

/// The top of a ramp that curves up from `entry` to a slope of `degrees`.
Pose lipOf(Vec3 entry, float length, float degrees) {
    // An even curve climbs as much as a straight line at the mean of its two end slopes. The
    // kicker, 12 m long and ending at 15 degrees, has a mean of 8.5 degrees and rises about 1.8 m.
    const float rise = length * std::tan((kFirstSlope + degrees) / 2 * kDegToRad);
    return {entry + Vec3{0, rise, length}, fromEuler(-degrees, 0, 0) * kForward};
}

// A stunt track without rails or underside, closed by end caps that carry the striped WARNING
// cell. It replaces the cap skin that stuntTrack chose.
RoadSettings rampOf(float width) {
    RoadSettings ramp = stuntTrack(width);
    ramp.barrierLeft = ramp.barrierRight = ramp.addBottom = false;
    ramp.groundRelativeStart = ramp.groundRelativeEnd = false;
    ramp.skin_bottomCaps = RoadUVs::roadTypes::WARNING;
    ramp.rotateCapsSkin = ramp.addEndCaps = true;
    return ramp;
}

// Draws the ramp and makes the same shape solid, then returns the lip so that the caller can place
// triggers or further track from it.
Pose addRamp(const RideSite& site, float width, float length, float degrees, Color color) {
    Pose lip = lipOf(site.entry, length, degrees);
    RoadSettings settings = rampOf(width);
    // Added to the lip's height this always comes to -0.3, so the sides at the high end reach just
    // under the pad, which lies at height 0. The lip's height must be known first.
    settings.groundHeightEnd = -lip.position.y - 0.3f;
    // The start slope must be the one that lipOf reckons with, or the curve would no longer fit
    // its end point. Starting 2 cm low hides the front edge in the pad.
    RoadChain ramp(settings, site.entry - kUp * 0.02f, fromEuler(-kFirstSlope, 0, 0));
    const Shape shape = ramp.to(lip, kRampSegments).shape(stuntColors(color));
    site.scenery.add(Look::viaduct, shape);
    site.scenery.addSolid(shape, Surface::road);
    return lip;
}

// Measured along the pose's own up, not the world's. On a lip of 15 degrees, 1 m above also lies
// about 0.26 m back.
Vec3 above(const Pose& pose, float metres) {
    return pose.position + pose.rotation() * kUp * metres;
}

Shape target(float radius) {
    Shape rings;
    for (int ring = 0; ring < 4; ++ring) {
        // A radius of 9 gives 9, 6.75, 4.5 and 2.25. Each band's hole is as wide as the next band,
        // so the rings meet without overlapping, and the last is a full disc.
        const float outer = radius * (4 - ring) / 4;
        const Shape band =
            ring == 3 ? polygon(circle({}, outer, 20))
                      : polygon(std::vector{circle({}, outer, 20), circle({}, outer - radius / 4, 20)});
        rings += band.painted(ring % 2 ? kRed : palette::kWhite);
    }
    return rings.turned(90, 0, 0);
}

}  // namespace

void addKicker(const RideSite& site) {
    constexpr float kWidth = 8;
    const Pose lip = addRamp(site, kWidth, 12, 15, kGreen);
    // The box hangs in the air 2 m past the lip, tilted with it, and its lower face is level with
    // the ramp's surface.
    site.addTrigger("MinVeloTrigger", "kicker lip", above(lip, 1) + lip.forward * 2.0f, lip.rotation(),
                    {kWidth, 2, 0.5f});
}

void addFunBox(const RideSite& site, Color color) {
    constexpr float kSide = 21;
    constexpr float kTop = 0.24f;  // of the side
    // The top is about 5 m wide, so each side climbs 2 m over 8 m, some 14 degrees. The filter
    // drops the underside; the sides survive only because the taper tilts their normals upwards.
    const Shape mound = box(kSide, 2, kSide).standing().tapered(kTop, kTop).where([](Vec3, Vec3 normal) {
        return normal.y > 0;
    });
    const Vec3 place = site.entry + Vec3{0, -0.05f, kSide / 2};
    // The bands are measured before the mound is moved, from its own base. The upper one runs past
    // the 2 m top so that it covers the flat as well.
    site.scenery.add(
        Look::plain,
        mound.painted(color).banded(Axis::y, 1.2f, 1.5f, kCream).banded(Axis::y, 1.9f, 3, kCream).at(place));
    site.scenery.addSolid(mound.at(place), Surface::road);
}

void addBigJump(const RideSite& site) {
    constexpr float kWidth = 11;
    constexpr float kHoopRadius = 7;
    const Pose lip = addRamp(site, kWidth, 24, 22, kRed);
    site.addGate("BIG AIR", kWidth + 3, kRed);
    site.addTrigger("AirCorrectTrigger", "big jump lip", above(lip, 1.5f), lip.rotation(), {kWidth, 3, 1});

    // The hoop's push is a force, so it speeds a motorbike more than a truck.
    const Vec3 hoop = lip.position + Vec3{0, 5.5f, 24};
    // The name is the strength that the trigger reads, so it must remain a number. The box is 11.2
    // m square inside a ring 14 m across.
    site.addTrigger("FlyTriggerForward", "45000", hoop, kNoRotation,
                    {1.6f * kHoopRadius, 1.6f * kHoopRadius, 1});
    Shape ring = torus(kHoopRadius, 0.45f, 20, 4).turned(90, 0, 0).painted(lit(kLampAmber));
    // The posts are built about the hoop's centre, so ending at -hoop.y - 1 puts their feet 1 m
    // under the pad once the ring is moved into place.
    ring += beam({kHoopRadius + 0.3f, 0, 0}, {kHoopRadius + 1.5f, -hoop.y - 1, 0}, 0.5f, 0.5f)
                .paired()
                .painted(kCharcoal);
    site.scenery.add(Look::plain, ring.at(hoop));
}

void addBumper(const RideSite& site) {
    constexpr float kWidth = 16;
    constexpr float kHeight = 3.6f;
    // The trigger does the work: the cushion below is only drawn and has no solid. The box is 2 m
    // deep around the entry, so it is met before the cushion, whose front lies about 0.1 m past
    // that point.
    site.addTrigger("NegateVeloTrigger", "15", site.entry + kUp * 1.5f, kNoRotation, {kWidth, 3, 2});
    const Shape roll = capsule(kHeight / 4, kWidth).turned(0, 0, 90);
    const Shape cushion =
        roll.painted(kPink).at(0, kHeight / 4, 0) + roll.painted(kYellow).at(0, kHeight * 0.72f, 0);
    const Vec3 place = site.entry + kForward;
    site.scenery.add(Look::plain, cushion.at(place));
    site.scenery.add(Look::detail,
                     lettering("BOING!", 1.8f, 0.3f).painted(kPink).at(place + kUp * (kHeight + 0.8f)));
}

void addCannon(const RideSite& site) {
    constexpr float kWidth = 6;
    constexpr float kBarrelLength = 13;
    constexpr float kBore = 4.6f;
    // Set by hand and not computed. A change to the ramp, the barrel or the speed of 48 moves the
    // landing, and the target must then be moved too.
    constexpr float kCarsRange = 147;  // m from the entry
    const Pose breech = addRamp(site, kWidth, 16, 30, kPurple);
    // The same forward as the breech keeps the barrel straight. At 30 degrees its 13 m add 6.5 m
    // of height.
    const Pose muzzle{breech.position + breech.forward * kBarrelLength, breech.forward};
    site.addGate("CANNON", kWidth + 5, kPurple);

    RoadSettings settings = stuntTrack(kWidth);
    settings.barrierLeft = settings.barrierRight = false;
    settings.hasTunnel = true;
    settings.numTunnelSegments = 14;
    // These sizes are multiples of half the track's width, here 4.6 / 3, or about 1.53.
    settings.tunnelWidthStart = settings.tunnelWidthEnd = settings.tunnelHeightStart =
        settings.tunnelHeightEnd = kBore / (kWidth / 2);
    settings.tunnelOffsetStartY = settings.tunnelOffsetEndY = kBore * 0.6f;
    settings.tunnelThicknessStart = 0.3f;
    settings.tunnelThicknessEnd = 0.12f;
    RoadChain barrel(settings, breech);
    RoadColors colors = stuntColors(kPurple);
    colors.concrete = kNavy;
    const Shape shape = barrel.to(muzzle, 2).shape(colors);
    site.scenery.add(Look::viaduct, shape);
    site.scenery.addSolid(shape, Surface::road);
    site.addTrigger("CannonTrigger", "48", above(breech, 1.5f) + breech.forward * 4.0f, breech.rotation(),
                    {kWidth, 3, 1});

    // Raised by the same share of the bore as the tunnel's offset, so the band stays centred on
    // the muzzle.
    const Shape band = torus(kBore * 1.14f, 0.5f, 14, 4)
                           .aimed(breech.forward)
                           .at(above(muzzle, kBore * 0.6f))
                           .painted(kGold);
    const Shape wheel = torus(4, 0.45f, 14, 4).painted(kRed) + box(8, 0.35f, 0.35f).ringed(3).painted(kGold);
    // The wheel's outer radius is 4.45 m, so an axle at 4.4 m sets the rim 5 cm into the pad.
    const Vec3 axle = flattened(breech.position) + Vec3{0, 4.4f, 5};
    site.scenery.add(Look::plain, band + wheel.turned(0, 0, 90).at(kBore * 1.4f, 0, 0).paired().at(axle));
    site.scenery.add(Look::marking, target(9).at(site.entry + Vec3{0, 0.025f, kCarsRange}));
}

}  // namespace adeda::content

/*
 * Lays out the stunt park and supplies the parts that its rides share. The rides run towards +Z,
 * and the helpers measure back from the entry, so a vehicle meets the gate first, then the
 * launcher, then the track. Walls, track and paint go into the Scenery and appear when that is
 * built, whereas triggers and banners become live objects at once, under a root of their own.
 */
#include "content/city/stunts/stunt_park.h"

#include "content/city/stunts/rides.h"
#include "content/kit/placing.h"
#include "content/sound/sounds.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "world/scenery/billboard_trigger.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kLauncherRunIn = 8;  // m before a ride's entry
constexpr float kGateRunIn = 18;
constexpr int kRunUpDashes = 4;
constexpr float kPaintLift = 0.025f;
constexpr float kBannerFoot = 1.1f;  // m above the pad: low enough for a motorbike to burst it
constexpr float kBannerGap = 0.35f;  // m each side, inside the posts

/// A paper banner across a gate, which whoever rides through bursts; it is back a few seconds later.
void addBanner(Handle<SceneObject> parent, Vec3 place, float width, float top, Color color) {
    // For a gate, `top` is 6.4, so the paper is 5.3 m high with its middle at 3.75 m.
    const float height = top - kBannerFoot;
    Shape banner =
        box(width, height, 0.06f).at(0, kBannerFoot + height / 2, 0).painted(lighter(color, 0.15f));
    const Shape go = lettering("GO!", height * 0.45f, 0.02f).painted(palette::kWhite);
    // One copy faces the riders coming from -Z and the other is turned to be read from behind.
    // Both stand clear of the paper's faces at 0.03 m.
    banner += go.at(0, kBannerFoot + height / 2, -0.05f) +
              go.turned(0, 180, 0).at(0, kBannerFoot + height / 2, 0.05f);

    const Handle<SceneObject> sign = addShape(parent, "banner", banner, materials::matte(), place);
    sign->setLayer(layers::kTriggers);
    const Handle<BoxCollider> volume = sign->add<BoxCollider>();
    // The volume starts at the ground and not at the paper's foot, so something low enough to pass
    // beneath still bursts it.
    volume->setCentre({0, top / 2, 0});
    volume->setSize({width, top, 1});
    volume->setTrigger(true);
    const Handle<BillboardTrigger> burst = sign->add<BillboardTrigger>();
    burst->myClip = sign->add<AudioSource>();
    burst->myClip->clip = soundClip(Sound::Smash);
}

}  // namespace

void RideSite::addTrigger(const char* tag, const std::string& name, Vec3 centre, Quat rotation,
                          Vec3 size) const {
    // The name is more than a label: for tags that read a number from it, it carries the setting.
    const Handle<SceneObject> volume = triggers->addChild(name, centre, rotation);
    volume->setTag(tag);
    const Handle<BoxCollider> collider = volume->add<BoxCollider>();
    collider->setSize(size);
    collider->setTrigger(true);
}

void RideSite::addLauncher(int speed, float width) const {
    // The loop's entry at z = 215 puts its launcher at 207 and its gate at 197.
    const Vec3 place = entry - kForward * kLauncherRunIn;
    addTrigger("CannonTrigger", std::to_string(speed), place + kUp, kNoRotation, {width, 2, 1});
    Shape barb;
    // Half an arrow, whose inner edge lies on x = 0 so that the mirrored half joins it. The tip
    // points towards +Z, the way of travel.
    barb.addFace({{0, 0, 0.6f}, {0, 0, 2}, {width / 2, 0, 0}, {width / 2, 0, -1.4f}}, kNeonCyan);
    scenery.add(Look::marking, barb.paired().row(3, {0, 0, 3}).at(place + kUp * kPaintLift));
}

void RideSite::addGate(const std::string& title, float width, Color color) const {
    constexpr float kHeight = 7.5f;
    const Vec3 place = entry - kForward * kGateRunIn;
    // The gate is only drawn; neither posts nor sign are solid.
    Shape gate = box(0.5f, kHeight, 0.5f).standing().at(width / 2, 0, 0).paired().painted(kCream);
    gate += bevelBox(width + 1.4f, 2.2f, 0.7f, 0.25f).at(0, kHeight, 0).painted(color);
    scenery.add(Look::plain, gate.at(place));
    const Shape edges = tile(0.5f, 4).at(width / 2 - 1.5f, 0, 0).paired().repeated(kRunUpDashes, {0, 0, -7});
    scenery.add(Look::marking, edges.painted(lighter(color)).at(place + kUp * kPaintLift));
    scenery.add(Look::detail,
                lettering(title, 1.25f).at(0, kHeight, -0.4f).painted(lit(palette::kWhite)).at(place));
    // The posts are 0.5 m thick and centred `width` apart, which leaves width - 0.5 between them.
    // The sign is 2.2 m high about kHeight, so its lower edge, 1.1 m down, is where the banner
    // must end.
    addBanner(triggers, place, width - 0.5f - 2 * kBannerGap, kHeight - 1.1f, color);
}

// The common base for the rides' tracks, so a change here reaches all of them. The ramps, the wall
// ride and the cannon's barrel then switch off rails that they do not want.
RoadSettings stuntTrack(float width) {
    RoadSettings track = roadway(width);
    track.skin_Lane = RoadUVs::roadTypes::LANE_LINED;

    track.barrierLeft = track.barrierRight = true;
    track.barrierWidthBottomStart = track.barrierWidthBottomEnd = track.barrierWidthTopStart =
        track.barrierWidthTopEnd = 0.4f;
    track.barrierHeightBottomStart = track.barrierHeightBottomEnd = -0.4f;
    // The rail rises from the surface instead of starting with a blunt end; addTrack brings it
    // down again in the last section.
    track.barrierHeightTopStart = 0;
    track.barrierheightTopEnd = 0.9f;
    track.numSegs_GroundLeft = track.numSegs_GroundRight = 1;
    track.groundHeightStart = track.groundHeightEnd = -0.35f;
    track.skin_Ground = RoadUVs::roadTypes::PLAIN;
    track.skin_bottomCaps = RoadUVs::roadTypes::GROUND;
    track.addBottom = true;
    return track;
}

RoadColors stuntColors(Color track) {
    return {.asphalt = track, .concrete = kCream, .verge = darker(track, 0.1f)};
}

void addStuntPark(Scenery& scenery) {
    const Handle<SceneObject> triggers = scene::create("stunt triggers");
    triggers->setLayer(layers::kTriggers);
    // Entries lie at height 0, which the ramps and posts rely on when they reach for the ground.
    const auto at = [&](float x, float z) { return RideSite{scenery, triggers, {x, 0, z}}; };
    addLoop(at(975, 215));
    addWallRide(at(1004, 368));
    addKicker(at(1066, 175));
    addBigJump(at(1025, 205));
    // On the big jump's line, x = 1025, and 109 m beyond its hoop at z = 253, so the two should be
    // moved together.
    addBumper(at(1025, 362));
    addCannon(at(1046, 170));
    addFunBox(at(1003, 170), palette::kTeal);
    addFunBox(at(1003, 262), palette::kYellow);
    addFunBox(at(1102, 400), palette::kCoral);
}

}  // namespace adeda::content

#include "content/races/trackside.h"

#include "content/races/furniture.h"
#include "content/world/pads.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"

namespace adeda::content {

namespace {

constexpr float kBlockLength = 4;
constexpr float kBarrierSetBack = 0.9f;  // m behind the kerb
constexpr float kBarrierLead = 14;       // m before a bend
constexpr float kBarrierTail = 30;       // m after it, where a car that ran wide comes out
constexpr float kFlare = 2.5f;           // m by which a barrier's ends turn away from the road
constexpr float kFlareLength = 14;
// m: the skyway begins at a junction on the ground, and a car that ran wide out of the corner there would
// pass the end of the bend's barrier and drive on beside the ramp, so that barrier goes on until the deck is
// this high.
constexpr float kLowDeck = 2.5f;
constexpr float kWallHeight = 1.8f;  // of the collider: what looks too low to vault must be so
// m by which the top of a bend's wall leans over the road. A car that slides into an upright wall at speed is
// levered up it by its own tyres and rolls over; one that meets a wall leaning over it is held down, and
// slides on along the road.
constexpr float kBendWallLean = 0.8f;
constexpr float kArrowSpacing = 20;
constexpr float kSignDistance = 320;   // m from which signs and barriers are drawn
constexpr float kArrowedRadius = 110;  // gentler bends need no signs

/// The meshes that all races share.
struct Signs {
    Ref<Mesh> board = furniture::arrowBoard().mesh("arrow_board");
    Ref<Mesh> left = furniture::arrowChevrons(-1).mesh("chevrons_left");
    Ref<Mesh> right = furniture::arrowChevrons(1).mesh("chevrons_right");
    Ref<Mesh> leftOnRoad = furniture::roadArrow(-1).mesh("road_arrow_left");
    Ref<Mesh> rightOnRoad = furniture::roadArrow(1).mesh("road_arrow_right");
};

const Signs& signs() {
    static const Signs shared;
    return shared;
}

Handle<MeshRenderer> seenNearby(Handle<SceneObject> object) {
    const auto renderer = object->get<MeshRenderer>();
    renderer->drawDistance = kSignDistance;
    return renderer;
}

void addPaint(Handle<SceneObject> parent, const std::string& name, Ref<Mesh> mesh, const Pose& pose) {
    seenNearby(addMesh(parent, name, mesh, materials::matte(), pose.position, pose.rotation()))->castShadows =
        false;
}

void addArrowSign(Handle<SceneObject> parent, Vec3 position, Vec3 seenFrom, float side) {
    const Quat facing = lookRotation(flattened(position - seenFrom));
    const auto sign = addMesh(parent, "arrow_sign", signs().board, materials::matte(), position, facing);
    seenNearby(sign);
    seenNearby(addMesh(sign, "chevrons", side > 0 ? signs().right : signs().left, materials::glow()));
}

/// Red and white blocks over one smooth wall, which a car slides along instead of catching on. `lean` (m, to
/// the right of the way the foot runs) tips the top of the wall over that side.
void addBarrier(Handle<SceneObject> parent, const Path& foot, float lean = 0) {
    if (foot.size() < 2) return;
    Shape blocks;
    Shape wall;
    for (std::size_t i = 1; i < foot.size(); ++i) {
        const Vec3& from = foot[i - 1];
        const Vec3& to = foot[i];
        blocks +=
            furniture::barrierBlock(from, lerp(from, to, 0.98f), i % 2 ? palette::kRed : palette::kWhite);
        const Vec3 over = normalized(cross(kUp, flattened(to - from))) * lean;
        wall.addFace({from - kUp, from + kUp * kWallHeight + over, to + kUp * kWallHeight + over, to - kUp});
    }
    const auto barrier = addShape(parent, "barrier", blocks);
    seenNearby(barrier);
    const auto collider = barrier->add<MeshCollider>();
    collider->setMesh(wall.mesh("barrier_wall"));
    collider->friction = 0.05f;
}

float edgeAt(const Track& track, float station) {
    // Averaged, so that a barrier follows a change of width without a step.
    float sum = 0;
    for (const float offset : {-24, -12, 0, 12, 24}) sum += track.halfWidthAt(station + offset);
    return std::max(sum / 5, track.halfWidthAt(station));
}

void guardBend(const Track& track, const Track::Bend& bend, Handle<SceneObject> parent) {
    const float from = bend.entry - kBarrierLead;
    const float to = bend.exit + kBarrierTail;
    Path foot;
    for (const float station : stations(from, to, kBlockLength)) {
        if (track.isOnSkyway(station) && track.at(station).position.y > kLowDeck) {
            addBarrier(parent, std::exchange(foot, {}), kBendWallLean * bend.side);
            continue;
        }
        const float flare =
            kFlare * square(1 - clamp01(std::min(station - from, to - station) / kFlareLength));
        foot.push_back(
            track.at(station).beside(-bend.side * (edgeAt(track, station) + kBarrierSetBack + flare)));
    }
    addBarrier(parent, foot, kBendWallLean * bend.side);
}

void signBend(const Track& track, const Track::Bend& bend, Handle<SceneObject> parent) {
    for (const float station : stations(bend.entry + 10, bend.exit, kArrowSpacing)) {
        if (track.isInTunnel(station)) continue;
        const float outside = -bend.side * (edgeAt(track, station) + kBarrierSetBack + 1.3f);
        addArrowSign(parent, track.at(station).beside(outside), track.at(station - 40).position, bend.side);
    }
    for (const float warning : {bend.entry - 40, bend.entry - 15}) {
        const bool onBareRoad = !track.isNearRamp(warning) && track.gap(warning, 0) > Track::kGridLength;
        if (!onBareRoad || sharpest(track.line, warning - 6, warning + 6) > 1 / kArrowedRadius) continue;
        addPaint(parent, "road_arrow", bend.side > 0 ? signs().rightOnRoad : signs().leftOnRoad,
                 track.at(warning));
    }
}

void closeSideStreet(const Track& track, const Course::SideStreet& street, Handle<SceneObject> parent) {
    Path foot;
    for (const float across : stations(-street.width / 2, street.width / 2, kBlockLength * 0.75f)) {
        foot.push_back(street.mouth.beside(across));
    }
    addBarrier(parent, foot);

    const Pose passing = track.at(track.line.nearest(onMap(street.mouth.position)).station);
    const float wayOn = sign(dot(passing.forward, street.mouth.right()));
    for (const float across : {-street.width / 5, street.width / 5}) {
        const Vec3 position = street.mouth.beside(across) + street.mouth.forward;
        addArrowSign(parent, position, position - street.mouth.forward, wayOn);
    }
}

void addStart(const Track& track, Handle<SceneObject> parent) {
    const Pose start = track.at(0);
    const float halfWidth = track.halfWidthAt(0);
    addShape(parent, "gantry", furniture::gantry(track.entry.title, halfWidth + 1.2f, liveryOf(track)),
             materials::matte(), start.position, start.rotation());
    addPaint(parent, "start_line", furniture::startLine(halfWidth).mesh("start_line"), start);
}

void addRamp(const Track& track, float lip, Handle<SceneObject> parent) {
    const Pose pose = track.at(lip);
    const float halfWidth = track.halfWidthAt(lip);
    const auto ramp = addShape(parent, "ramp", furniture::rampBody(halfWidth), materials::matte(),
                               pose.position, pose.rotation());
    ramp->setTag("Road");
    ramp->setLayer(layers::kGroundTerrain);
    ramp->add<MeshCollider>()->setMesh(ramp->get<MeshRenderer>()->sharedMesh);
    addShape(ramp, "dressing", furniture::rampDressing(halfWidth, liveryOf(track)));
}

// A running boost would swallow the one that a jump earns, so nothing lies on the way to a ramp.
void addPickups(const Track& track, Handle<SceneObject> parent) {
    const auto isFreeStraight = [&](float station, float ahead) {
        return !track.isNearRamp(station) && track.gap(station, 0) > 60 &&
               sharpest(track.line, station - 15, station + ahead) < 1 / 150.0f;
    };
    const std::vector<float> pads =
        track.spread(3, 0.3f, [&](float station) { return isFreeStraight(station, 70); });
    const std::vector<float> cans =
        track.spread(track.entry.bonus == Bonus::nos ? 5 : 3, 0.7f, [&](float station) {
            return isFreeStraight(station, 15) &&
                   std::ranges::none_of(pads, [&](float pad) { return track.gap(station, pad) < 50; });
        });

    float side = track.number % 2 ? 1 : -1;
    for (const float station : pads) {
        addBoostPad(parent, track.at(station).beside(4.5f * (side = -side)), track.at(station).yaw());
    }
    for (const float station : cans) addFuelPickup(parent, track.at(station).beside(2 * (side = -side)));
}

}  // namespace

Color liveryOf(const Track& track) {
    using namespace palette;
    constexpr std::array<Color, kCourseCount> kLiveries{kRed,   kBlue,  kOrange, kNavy,
                                                        kGreen, kCoral, kPurple, kTeal};
    return kLiveries[track.number % kCourseCount];
}

void addTrackside(const Track& track, Handle<SceneObject> parent) {
    addStart(track, parent);
    for (const Track::Bend& bend : track.bends) {
        guardBend(track, bend, parent);
        if (bend.radius < kArrowedRadius) signBend(track, bend, parent);
    }
    for (const Course::SideStreet& street : track.course.sideStreets) closeSideStreet(track, street, parent);
    for (const float lip : track.ramps) addRamp(track, lip, parent);
    addPickups(track, parent);
}

}  // namespace adeda::content

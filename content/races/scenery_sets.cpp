/*
 * Dresses a course with flags, bunting, grandstands and balloons, and the sky with a blimp. Each
 * kind picks stations along the track, drops those where it would not fit, and places its mesh
 * from the road's pose and width there. The kinds do not depend on one another, so their order is
 * free. Only the grandstands are solid.
 */
#include "content/races/furniture.h"
#include "content/races/trackside.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "world/scenery/rotate_me.h"

namespace adeda::content {

namespace {

constexpr Vec2 kGrandstandSize{26, 7};
// Metres in a straight line from where a side street meets the course, not along the road.
constexpr float kJunctionClearance = 34;

void addProp(Handle<SceneObject> parent, const std::string& name, Ref<Mesh> mesh, Vec3 position, float yaw,
             float drawDistance) {
    addMesh(parent, name, mesh, materials::matte(), position, fromEuler(0, yaw, 0))
        ->get<MeshRenderer>()
        ->drawDistance = drawDistance;
}

bool hasRoomBeside(const Track& track, float station) {
    return !track.isInTunnel(station) && !track.isNearSideStreet(station, kJunctionClearance);
}

void addFlags(const Track& track, Handle<SceneObject> parent) {
    const Ref<Mesh> flag = furniture::featherFlag(liveryOf(track)).mesh("feather_flag");
    // 120 m at 12 m apart gives eleven stations. The middle one is the start line, where the
    // gantry stands, and is skipped below.
    for (const float station : stations(-60, 60, 12)) {
        if (std::abs(station) < 1 || !hasRoomBeside(track, station)) continue;
        const Pose pose = track.at(station);
        const float edge = track.halfWidthAt(station) + 0.7f;
        addProp(parent, "flag", flag, pose.beside(edge), pose.yaw(), 220);
        // Turned half round, so that the flags on both sides relate to the road in the same way.
        addProp(parent, "flag", flag, pose.beside(-edge), pose.yaw() + 180, 220);
    }
}

void addBunting(const Track& track, Handle<SceneObject> parent) {
    const auto suits = [&](float station) {
        // The flags reach 60 m either side of the start line, and 70 m keeps the bunting clear of
        // them.
        return hasRoomBeside(track, station) && track.gap(station, 0) > 70;
    };
    for (const float station : track.spread(6, 0.5f, suits)) {
        const Pose pose = track.at(station);
        // Built anew at each station, because its length depends on the width of the road there.
        const Shape bunting = furniture::bunting(track.halfWidthAt(station) + 0.6f, liveryOf(track));
        addProp(parent, "bunting", bunting.mesh("bunting"), pose.position, pose.yaw(), 260);
    }
}

// Only in the open districts: elsewhere the roadside is built on.
void addGrandstands(const Track& track, Handle<SceneObject> parent) {
    using enum District;
    if (track.course.district != airfield && track.course.district != stuntPark &&
        track.course.district != park)
        return;
    const Ref<Mesh> stand = furniture::grandstand(liveryOf(track)).mesh("grandstand");
    // Behind the grid, which ends at -34, and twice after the start line.
    for (const float station : {-45.0f, 20.0f, 50.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Pose pose = track.at(station);
            // The centre is 10 m beyond the kerb and the stand 7 m deep, which leaves 6.5 m
            // between the kerb and its front.
            const Vec3 centre =
                track.plan.onGround(onMap(pose.beside(side * (track.halfWidthAt(station) + 10))));
            // The quarter turn lays the 26 m side along the road, and its sign follows the side,
            // so the two stands of a pair are turned opposite ways.
            const Footprint area{centre, kGrandstandSize, pose.yaw() + 90 * side};
            // The stand sits on the ground, not at road height. Where the two differ by more than
            // 1 m, as beside a raised road, it is left out.
            if (!track.plan.isClear(area) || std::abs(centre.y - pose.position.y) > 1) continue;
            const auto object =
                addMesh(parent, "grandstand", stand, materials::matte(), centre, area.rotation());
            object->get<MeshRenderer>()->drawDistance = 300;
            object->add<BoxCollider>()->setSize({kGrandstandSize.x, 8, kGrandstandSize.y});
        }
    }
}

// Above the road, the one place where no tower can be in their way.
void addBalloons(const Track& track, Handle<SceneObject> parent) {
    const Ref<Mesh> balloon = furniture::hotAirBalloon(liveryOf(track)).mesh("balloon");
    // On a 1200 m lap the three are wanted at 140, 540 and 940 m, and each may shift by up to 160
    // m to avoid the tunnel.
    for (const float station : track.spread(3, 0.35f, [&](float s) { return !track.isInTunnel(s); })) {
        // The station doubles as the yaw, which turns each balloon a different way.
        addProp(parent, "balloon", balloon, track.at(station).position + kUp * 34.0f, station, 0);
    }
}

}  // namespace

void addScenerySet(const Track& track, Handle<SceneObject> parent) {
    addFlags(track, parent);
    addBunting(track, parent);
    addGrandstands(track, parent);
    addBalloons(track, parent);
}

void addSkyScenery(Handle<SceneObject> parent) {
    // An empty pivot over the middle of the island. The blimp hangs 390 m out from it, so turning
    // the pivot flies it round in a circle.
    const auto orbit = parent->addChild("blimp_orbit", {kIslandSize / 2, 120, kIslandSize / 2});
    orbit->add<RotateMe>()->spinnyVec = {0, 0.9f, 0};
    addShape(orbit, "blimp", furniture::blimp().scaled(1.4f), materials::matte(), {-390, 0, 0})
        ->get<MeshRenderer>()
        ->castShadows = false;
}

}  // namespace adeda::content

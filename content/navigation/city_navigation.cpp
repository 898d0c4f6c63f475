/*
 * Turns the scene's fixed solid colliders into one navigation mesh, tests that mesh against the
 * city plan, and adds the object that shows the player's route. The order is fixed: the triangles
 * are collected, the mesh is baked from them, the streets are checked on the result, and the route
 * finder comes last. The area number given to a triangle here is also the place of its cost in the
 * route finder's list, so the two belong together.
 */
#include "content/navigation/city_navigation.h"

#include "content/city/city_plan.h"
#include "content/kit/kit.h"
#include "content/recipe.h"
#include "core/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_bake.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "races/navigation/player_gps_handler.h"

namespace adeda::content {

namespace {

// Navigation areas.
constexpr int kOffRoad = 0;
// NavLayerCosts below is filled in the order of these area numbers, so renumbering them means
// reordering that list.
constexpr int kRoad = 1;
constexpr float kOffRoadCost = 4;

// A mesh collider gives its own mesh, or nothing if it has none. Any other collider is stood in
// for by a cube stretched over its local bounds, so a round one counts as its box.
void addTriangles(const Collider& collider, std::vector<NavTriangle>& triangles) {
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    const Bounds box = collider.localBounds();
    const Ref<Mesh> mesh = meshCollider ? meshCollider->mesh() : Mesh::cube();
    if (!mesh) return;

    Mat4 toWorld = collider.object().worldMatrix();
    // Multiplied on the right, so the cube is fitted to the bounds in the collider's own space
    // before the object's matrix takes it to the world.
    if (!meshCollider) toWorld *= composeMatrix(box.centre(), kNoRotation, box.size());
    const int area = collider.object().hasTag("Road") ? kRoad : kOffRoad;
    const auto corner = [&](std::size_t i) {
        return Vec3(toWorld * Vec4(mesh->vertices()[mesh->triangles()[i]], 1));
    };
    for (std::size_t i = 0; i < mesh->triangles().size(); i += 3) {
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2), area});
    }
}

std::vector<NavTriangle> solidWorld() {
    std::vector<NavTriangle> triangles;
    for (const Handle<SceneObject> root : scene::roots(Inactive::Include)) {
        if (!root->activeSelf()) continue;
        for (const Handle<Collider> collider : root->getAllInChildren<Collider>(Inactive::Skip)) {
            const SceneObject& object = collider->object();
            // A rigidbody found up the parents marks something that can move, which must not leave
            // its shape in a mesh baked once.
            const bool isFixed =
                !object.getInParents<Rigidbody>() && (maskOf(object.layer()) & layers::kGroundMask);
            if (isFixed && collider->enabled() && !collider->isTrigger()) addTriangles(*collider, triangles);
        }
    }
    return triangles;
}

void checkStreetsAreCovered(NavMesh& mesh) {
    for (const TrafficLoop& loop : cityPlan().trafficLoops) {
        // Only the resampled points are tested, so a gap between two of them goes unnoticed.
        const Polyline lane = loop.lane.resampled(10);
        for (const Vec3& point : lane.points()) {
            requireRule(mesh.nearestPoint(point, 0.8f).has_value(), loop.name,
                        "traffic drives on the navigation mesh");
        }
    }
    for (const Junction& junction : cityPlan().junctions) {
        requireRule(mesh.findPath(cityPlan().start.position, junction.position).isComplete(), junction.name,
                    "a path leads from the start to every junction");
    }
}

void addPlayerGps() {
    const auto object = scene::create("PlayerGPS");
    const auto agent = object->add<NavAgent>();
    agent->movesObject = true;
    // With no speed, movesObject alone does not carry the object along its route.
    agent->speed = 0;
    agent->radius = 5;

    const auto line = object->addChild("route_line")->add<LineRenderer>();
    line->object().setLayer(layers::kMinimap);
    line->sharedMaterial = materials::veil();
    line->startColor = line->endColor = palette::kNeonCyan;
    line->liesFlat = true;
    line->setEnabled(false);

    const Outline arrow{{-0.9f, -0.7f}, {0, -0.1f}, {0.9f, -0.7f}, {0.9f, 0.1f}, {0, 0.8f}, {-0.9f, 0.1f}};
    const Shape dot = slab(arrow, 0.14f).graded(palette::kTeal, palette::kNeonCyan).turned(-18, 0, 0);

    const auto gps = object->add<PlayerGPSHandler>();
    gps->DrawLines = true;
    gps->GPSTrail = line;
    // The first cost is for kOffRoad and the second for kRoad: a metre off the road weighs as much
    // as four metres on it.
    gps->NavLayerCosts = {kOffRoadCost, 1};
    // Quick enough that at full speed the dots still string out ahead rather than bunch round the vehicle.
    gps->lerpSpeed = 10;
    gps->dotSource = addShape(object, "route_dot", dot, materials::glow());
    gps->dotSource->get<MeshRenderer>()->castShadows = false;
}

}  // namespace

void addCityNavigation() {
    // The sea bed is left out by starting above it.
    const NavBakeSettings settings{.bounds = {{0, kSeaLevel + 1, 0}, {kIslandSize, 60, kIslandSize}},
                                   .agentRadius = 2};
    const auto surface = scene::create("Navigation")->add<NavSurface>();
    // Reads the scene as it stands at this moment; a collider added later is not in the mesh.
    surface->mesh = bakeNavMesh(solidWorld(), settings);
    surface->mesh->name = "city";
    checkStreetsAreCovered(*surface->mesh);
    addPlayerGps();
}

}  // namespace adeda::content

#include "content/missions/drivable.h"

#include "content/recipe.h"
#include "engine/navigation/nav_mesh.h"

namespace adeda::content {
namespace {

constexpr float kSnap = 2.5f;  // m
constexpr int kDirections = 8;

std::optional<Vec3> reachableAt(const CityPlan& plan, Vec2 point) {
    static const Ref<NavMesh> mesh = scene::findComponents<NavSurface>(Inactive::Include).at(0)->mesh;
    const HeightField& ground = plan.isAboveTunnel(point) ? plan.uncutGround : plan.ground;
    const auto nearest = mesh->nearestPoint(atHeight(point, ground.heightAt(point)), kSnap);
    if (!nearest || !mesh->findPath(plan.start.position, *nearest).isComplete()) return std::nullopt;
    // The mesh floats a little above what it was made from.
    return atHeight(onMap(*nearest), std::min(nearest->y, ground.heightAt(onMap(*nearest)) + kGroundDrop));
}

}  // namespace

// Trees and crates are scattered at random, so a point may have to step aside for one.
Vec3 drivableGround(const CityPlan& plan, Vec2 point, const std::string& name) {
    for (const float aside : {0.0f, 4.0f, 8.0f, 12.0f}) {
        for (int direction = 0; direction < kDirections; ++direction) {
            const Vec3 step = fromEuler(0, 360.0f * direction / kDirections, 0) * kForward * aside;
            if (const auto place = reachableAt(plan, point + onMap(step))) return *place;
        }
    }
    requireRule(false, name, "it can be reached by driving");
    return {};
}

}  // namespace adeda::content

#include "content/city/terrain/terrain.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "races/course/markers.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kSeaSize = 9000;  // m: farther than any camera sees, wherever a flying car gets to
constexpr int kSeaTiles = 18;
/// The tops of the "Water" volumes, in metres under the surface. A vehicle that was rescued a moment ago
/// ignores the water that it meets, so there is more for it to meet as it sinks.
constexpr float kWaterTops[] = {0.4f, 8, 20, 36};
constexpr float kWaterDepth = 120;  // m: far below the height at which a vehicle counts as fallen out

/// One straight piece of wall between two points on the land's edge and the two above its face.
Shape wallPiece(const CityPlan& plan, Vec2 landFrom, Vec2 landTo, Vec2 faceFrom, Vec2 faceTo) {
    const float from = plan.onGround(landFrom).y;
    const float to = plan.onGround(landTo).y;
    Shape wall;
    wall.addFace(
        {atHeight(landFrom, from), atHeight(landTo, to), atHeight(faceTo, to), atHeight(faceFrom, from)},
        kSandstone);
    wall.addFace({atHeight(faceFrom, from), atHeight(faceTo, to), atHeight(faceTo, kSeaLevel - 1),
                  atHeight(faceFrom, kSeaLevel - 1)},
                 kRock);
    return wall.paintedBy([](const Corner& corner) {
        return corner.position.y < kSeaLevel ? darker(kPine, 0.3f) : corner.color;
    });
}

}  // namespace

void addQuay(const CityPlan& plan, Scenery& scenery) {
    const std::vector<Vec2>& edge = plan.quay;
    const auto seawardOf = [&](size_t piece) {
        const Vec2 along = normalized(edge[piece + 1] - edge[piece]);
        return Vec2{along.y, -along.x} * kQuayWidth;
    };
    // The corners are square, so two neighbours' offsets add up to the mitre.
    const auto faceAt = [&](size_t i) {
        return edge[i] + (i > 0 ? seawardOf(i - 1) : Vec2{}) + (i + 1 < edge.size() ? seawardOf(i) : Vec2{});
    };

    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        const int pieces = roundToInt(distance(edge[i], edge[i + 1]) / HeightField::kCell);
        for (int piece = 0; piece < pieces; ++piece) {
            const float from = float(piece) / pieces;
            const float to = float(piece + 1) / pieces;
            const Shape wall =
                wallPiece(plan, lerp(edge[i], edge[i + 1], from), lerp(edge[i], edge[i + 1], to),
                          lerp(faceAt(i), faceAt(i + 1), from), lerp(faceAt(i), faceAt(i + 1), to));
            scenery.add(Look::ground, wall.tiled(HeightField::kCell));
            scenery.addSolid(wall, Surface::road);
        }
    }
}

void addSea() {
    const Vec3 middle{kIslandSize / 2, kSeaLevel, kIslandSize / 2};
    const float side = kSeaSize / kSeaTiles;
    const Shape surface = tile(side, side).row(kSeaTiles, {side, 0, 0}).row(kSeaTiles, {0, 0, side});
    const Handle<SceneObject> sea =
        addShape(nullptr, "sea", surface, Material::make("Water", kWater), middle);
    sea->setLayer(layers::kWater);
    sea->get<MeshRenderer>()->castShadows = false;

    for (const float top : kWaterTops) {
        const Handle<SceneObject> volume = sea->addChild("water", -kUp * (top + kWaterDepth / 2));
        volume->setTag("Water");
        volume->add<WaterCollision>();
        const Handle<BoxCollider> collider = volume->add<BoxCollider>();
        collider->setSize({kSeaSize, kWaterDepth, kSeaSize});
        collider->setTrigger(true);
    }
}

}  // namespace adeda::content

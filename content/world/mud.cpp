// A wallow is a low mound of mud in tiles, so that a wheel's ripple touches only a few hundred vertices.
#include "content/world/placements.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "world/deform/mud_damage.h"

namespace adeda::content {
namespace {

constexpr float kTile = 8;  // m
constexpr int kCellsPerTile = 14;
constexpr float kDepth = 0.34f;  // deeper than any rut, or the grass would show
constexpr float kRutDepth = 0.27f;

/// Bends the square -1..1 into a puddle's outline.
Vec3 surfaceAt(Vec2 square, Vec2 size) {
    const Vec2 round{square.x * std::sqrt(1 - square.y * square.y / 2),
                     square.y * std::sqrt(1 - square.x * square.x / 2)};
    const float angle = std::atan2(round.y, round.x);
    const float lobes =
        0.9f + length(round) * (0.06f * std::sin(3 * angle + size.x) + 0.04f * std::sin(7 * angle));
    const float height = lerp(-0.03f, kDepth, inverseLerp(1, 0.85f, length(round)));
    return atHeight(round * size * (lobes / 2), height);
}

Color colorAt(Vec3 point) {
    const float swirl =
        std::sin(point.x * 0.5f + 2 * std::sin(point.z * 0.3f)) * std::sin(point.z * 0.6f + point.x * 0.2f);
    const float wet =
        clamp01(0.5f + 0.4f * swirl + 0.2f * (noiseAt(point) - 0.5f)) * clamp01(point.y / kDepth);
    return lerp(lighter(palette::kMud, 0.1f), darker(palette::kMud, 0.3f), wet)
        .withAlpha(0.15f + 0.45f * wet);
}

/// The part of the surface between two corners of the square.
Shape patch(Vec2 from, Vec2 to, int cells, Vec2 size) {
    const auto corner = [&](int x, int z) {
        const Vec3 point = surfaceAt(from + (to - from) * Vec2(x, z) / float(cells), size);
        return Corner{.position = point, .color = colorAt(point)};
    };
    Shape surface;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            surface.addTriangle(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1));
            surface.addTriangle(corner(x, z), corner(x + 1, z + 1), corner(x + 1, z));
        }
    }
    return surface;
}

Handle<MeshRenderer> addTile(Handle<SceneObject> wallow, const Shape& tile) {
    const Vec3 centre = tile.bounds().centre();
    const auto renderer =
        addShape(wallow, "mud", tile.at(-centre), materials::glossy(), centre)->get<MeshRenderer>();
    renderer->castShadows = false;
    return renderer;
}

}  // namespace

void addMud(const Site& wallow) {
    const Vec2 size = wallow.area.size;
    const Handle<SceneObject> root = scene::create(wallow.name, wallow.area.centre, wallow.area.rotation());
    const Shape coarse = patch({-1, -1}, {1, 1}, 16, size);
    root->add<MeshCollider>()->setMesh(coarse.mesh("mud collider"));
    addTile(root, coarse.scaled(1, 0.15f, 1));  // seen from afar, and under the tiles from near by

    const Handle<MudDamage> mud = root->add<MudDamage>();
    mud->maxDeform = kRutDepth;
    mud->outerRipples = 1 / kRutDepth;  // one wave: a rut under the wheel and a ridge beside it
    mud->outerRadius = 1.3f;
    mud->outerMultiplier = 0.8f;
    mud->deformCenterCheck = kTile;
    mud->autoBounce = true;
    mud->bounceBackSpeed = 0.12f;
    mud->bounceBackSleepCap = 0.01f;

    const Vec2 tiles = glm::ceil(size / kTile);
    for (float x = 0; x < tiles.x; ++x) {
        for (float z = 0; z < tiles.y; ++z) {
            const Vec2 from = Vec2(x, z) / tiles * 2.0f - 1.0f;
            mud->DeformMeshes.push_back(addTile(root, patch(from, from + 2.0f / tiles, kCellsPerTile, size)));
            mud->DeformMeshes.back()->drawDistance = 70;
        }
    }
}

}  // namespace adeda::content

/*
 * Collects static shapes by look or surface and by map square, then turns them into scene objects
 * in one go. Adding only merges triangles into the square that they belong to, or notes a box; no
 * object exists until build runs. Whatever is added after that is missing from the root it
 * returned. Drawn and solid parts are kept apart, so a shape that should be both must be added
 * twice.
 */
#include "content/city/scenery/scenery.h"

#include "content/city/scenery/atlases.h"
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "world/ground_culling.h"

namespace adeda::content {
namespace {

constexpr float kSolidSquare = 150;  // m
constexpr float kFoundation = 1;     // m that solids reach into the ground, for slopes
constexpr float kLargestWhole = 60;  // m; a larger shape is split between squares

struct LookStyle {
    const char* name;
    float square;        // m
    float drawDistance;  // m; 0 for no limit
    bool castsShadows;
};

// The table is indexed by the enum's value, so its rows must stay in the order of Look.
LookStyle styleOf(Look look) {
    constexpr LookStyle kStyles[] = {{"plain", 150, 0, true},       {"detail", 75, 170, true},
                                     {"markings", 150, 220, false}, {"buildings", 200, 0, true},
                                     {"ground", 200, 0, false},     {"roads", 200, 0, false},
                                     {"viaduct", 200, 0, true}};
    return kStyles[int(look)];
}

/// Materials are made once, so that squares of one look are drawn one after another.
Ref<Material> materialOf(Look look) {
    // Plain and detail share this material, as road and viaduct share the next. A setting changed
    // on a shared material, such as the render queue in addDrawn, therefore holds for both looks.
    static const Ref<Material> plain = Material::make("Glow");
    static const Ref<Material> road = roadMaterial();
    switch (look) {
        case Look::plain:
        case Look::detail: return plain;
        case Look::marking: return materials::matte();
        case Look::building: return buildingMaterial();
        case Look::ground: return groundMaterial();
        case Look::road:
        case Look::viaduct: break;
    }
    return road;
}

// Merges the shape into the squares, which keep what earlier calls put there. A small shape goes
// whole to the square of its centre and may overhang the edge. A large one is dealt out triangle
// by triangle, by their middles, and no triangle is cut.
void shareOut(std::map<std::pair<int, int>, Shape>& squares, float side, const Shape& shape) {
    const auto squareAt = [&](Vec3 point) -> Shape& {
        // Points off the map join the nearest edge square. The limit is 1199 because 1200 / 150
        // would open a ninth row of squares, while 1199 / 150 truncates to 7, the last of eight.
        const Vec2 inland = glm::clamp(onMap(point), 0.0f, 1199.0f) / side;
        return squares[{int(inland.x), int(inland.y)}];
    };
    if (shape.empty()) return;
    const Bounds bounds = shape.bounds();
    if (length(onMap(bounds.size())) < kLargestWhole) {
        squareAt(bounds.centre()) += shape;
        return;
    }
    const std::vector<Corner>& corners = shape.corners();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 middle = (corners[i].position + corners[i + 1].position + corners[i + 2].position) / 3.0f;
        squareAt(middle).addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
}

// Joins corners at exactly the same position into one vertex, whatever their normals or colours,
// because only the position matters for contact. A plain box of 12 triangles has 36 corners but
// ends with 8 vertices. Points that differ by a rounding error stay separate.
Ref<Mesh> collisionMeshOf(const Shape& shape, const std::string& name) {
    std::map<std::tuple<float, float, float>, Mesh::Index> indexOf;
    std::vector<Vec3> vertices;
    std::vector<Mesh::Index> triangles;
    for (const Corner& corner : shape.corners()) {
        const Vec3& point = corner.position;
        // The index offered is the one that the point will have if it is new; for a known point
        // the map keeps the old index.
        const auto [entry, isNew] =
            indexOf.try_emplace({point.x, point.y, point.z}, Mesh::Index(vertices.size()));
        if (isNew) vertices.push_back(point);
        triangles.push_back(entry->second);
    }
    Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->name = name;
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

void addDrawn(SceneObject& root, Look look, const std::map<std::pair<int, int>, Shape>& squares) {
    const LookStyle style = styleOf(look);
    const Ref<Material> material = materialOf(look);
    // What lies underneath is drawn last, so that it is not shaded where it is covered.
    if (look == Look::road) material->renderQueue = render_queue::kOpaque + 10;
    if (look == Look::ground) material->renderQueue = render_queue::kOpaque + 20;
    const Handle<SceneObject> group = root.addChild(style.name);
    for (const auto& [square, shape] : squares) {
        const std::string name = fmt::format("{}_{}_{}", style.name, square.first, square.second);
        const Handle<SceneObject> piece = group->addChild(name);
        const Handle<MeshRenderer> renderer = showMesh(piece, shape.mesh(name), material);
        renderer->castShadows = style.castsShadows;
        renderer->drawDistance = style.drawDistance;
        if (look == Look::detail) piece->add<GroundCulling>();
    }
}

}  // namespace

void Scenery::add(Look look, const Shape& shape) {
    shareOut(drawn_[look], styleOf(look).square, shape);
}

void Scenery::addSolid(const Shape& shape, Surface surface) {
    shareOut(solid_[surface], kSolidSquare, shape);
}

void Scenery::addSolid(const Footprint& footprint, float height) {
    blocks_.push_back({footprint, height});
}

void Scenery::addSolidColumn(Vec3 foot, float radius, float height) {
    // A thin column becomes a cheap box. Its side of 1.7 radii lies between the squares drawn
    // inside the circle (1.41) and around it (2).
    if (radius < 1) return addSolid({foot, Vec2(radius * 1.7f)}, height);
    // Lengthened and lowered by the same amount, so the top still stands at `height` above the
    // foot.
    addSolid(cylinder(radius, height + kFoundation, 10).standing().at(foot - kUp * kFoundation));
}

Handle<SceneObject> Scenery::build(const std::string& name) const {
    const Handle<SceneObject> root = scene::create(name);
    for (const auto& [look, squares] : drawn_) addDrawn(*root, look, squares);

    const Handle<SceneObject> solids = root->addChild("solids");
    for (const auto& [surface, squares] : solid_) {
        for (const auto& [square, shape] : squares) {
            const bool isRoad = surface == Surface::road;
            const Handle<SceneObject> piece = solids->addChild(
                fmt::format("{}_{}_{}", isRoad ? "road" : "land", square.first, square.second));
            piece->add<MeshCollider>()->setMesh(collisionMeshOf(shape, piece->name()));
            if (isRoad) piece->setTag("Road");
        }
    }
    for (const auto& [footprint, height] : blocks_) {
        // For a height of 5 m the box is 6 m tall and centred at 2 m, so it reaches from 1 m below
        // the footprint to 5 m above it.
        const Vec3 middle = footprint.centre + kUp * (height - kFoundation) / 2.0f;
        solids->addChild("block", middle, footprint.rotation())
            ->add<BoxCollider>()
            ->setSize({footprint.size.x, height + kFoundation, footprint.size.y});
    }
    return root;
}

}  // namespace adeda::content

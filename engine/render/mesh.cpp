/*
 * Builds, edits and checks triangle meshes. The setters reach the lists through edit(), which
 * raises the version, so that a copy made earlier can be known as stale. Vertices go in before
 * triangles, because setTriangles checks its indices against them and works out the bounds from
 * them.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/base/fields.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace adeda {
namespace {

/// Unit squares, each `offset` out along its normal.
Ref<Mesh> squaresFacing(std::initializer_list<Vec3> directions, float offset) {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;
    for (const Vec3& normal : directions) {
        // A normal along Y needs another up, since its cross product with kUp would be zero and
        // the square would collapse.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = cross(normal, up);
        const auto first = static_cast<Mesh::Index>(vertices.size());
        // Squares share no corners, so each keeps its own flat normal: a cube has 24 vertices, not
        // 8.
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            vertices.push_back(normal * offset + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            normals.push_back(normal);
            uvs.push_back(uv);
        }
        // The third square starts at vertex 8 and adds 8, 9, 10 and 8, 10, 11.
        for (const Mesh::Index corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
    }
    Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUvs(std::move(uvs));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

// Four vertices allow indices up to 3. The empty list is let through first, as it has no maximum
// to take.
bool fit(const std::vector<Mesh::Index>& triangles, const std::vector<Vec3>& vertices) {
    return triangles.size() % 3 == 0 && (triangles.empty() || std::ranges::max(triangles) < vertices.size());
}

}  // namespace

ADEDA_ASSET(Mesh);

Ref<Mesh> Mesh::cube() {
    return squaresFacing({kRight, -kRight, kUp, -kUp, kForward, -kForward}, 0.5f);
}

Ref<Mesh> Mesh::quad() {
    return squaresFacing({-kForward}, 0);
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
    Lists& lists = edit();
    // Only a shorter list can leave an index without its vertex, so the scan of the triangles is
    // skipped otherwise.
    if (vertices.size() < lists.vertices.size() && !fit(lists.triangles, vertices)) {
        log::error("Mesh \"{}\" lost vertices that its triangles use", name);
        lists.triangles.clear();
        triangleCount_ = 0;
    }
    vertexCount_ = countOf(vertices);
    lists.vertices = std::move(vertices);
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    edit().normals = std::move(normals);
}

void Mesh::setTangents(std::vector<Vec4> tangents) {
    edit().tangents = std::move(tangents);
}

void Mesh::setColors(std::vector<Color32> colors) {
    edit().colors = std::move(colors);
}

void Mesh::setUvs(std::vector<Vec2> uvs) {
    edit().uvs = std::move(uvs);
}

void Mesh::setBoneWeights(std::vector<BoneWeight> weights) {
    edit().boneWeights = std::move(weights);
}

void Mesh::setTriangles(std::vector<Index> triangles) {
    // Checked before edit(), so a refused list leaves the old triangles, bounds and version as
    // they were.
    if (!fit(triangles, vertices())) {
        log::error("Mesh \"{}\" was given triangles that do not fit its {} vertices", name, vertexCount_);
        return;
    }
    triangleCount_ = countOf(triangles) / 3;
    edit().triangles = std::move(triangles);
    recalculateBounds();
}

void Mesh::clear() {
    // Empties the lists, but the version lies outside them and still goes up.
    edit() = {};
    vertexCount_ = 0;
    triangleCount_ = 0;
    bounds_ = {};
}

void Mesh::recalculateBounds() {
    bounds_ = {};
    for (const Vec3& vertex : vertices()) bounds_.add(vertex);
}

void Mesh::recalculateNormals() {
    Lists& lists = edit();
    const std::vector<Vec3>& points = lists.vertices;
    lists.normals.assign(points.size(), kZero);
    for (std::size_t i = 0; i < lists.triangles.size(); i += 3) {
        const Index a = lists.triangles[i], b = lists.triangles[i + 1], c = lists.triangles[i + 2];
        // The cross product is twice the triangle's area long, so large triangles pull a shared
        // normal further than small ones.
        const Vec3 weightedByArea = cross(points[b] - points[a], points[c] - points[a]);
        for (const Index corner : {a, b, c}) lists.normals[corner] += weightedByArea;
    }
    for (Vec3& normal : lists.normals) {
        const float size = length(normal);
        // A vertex without triangles, or whose triangles cancel out, has a zero sum and gets up
        // instead of a division by zero.
        normal = size > 0 ? normal / size : kUp;
    }
}

void Mesh::storedFields(Fields& f) {
    f(lists_, vertexCount_, triangleCount_, bounds_);
    // Reading fills the lists without edit(), so the version is raised here.
    if (f.reading()) ++version_;
}

Mesh::Lists& Mesh::edit() {
    ++version_;
    return lists_.edit();
}

void Mesh::Lists::storedFields(Fields& f) {
    f(vertices, normals, tangents, colors, uvs, triangles, boneWeights);
    // recalculateNormals indexes the vertices without a check of its own and relies on this one
    // for stored meshes.
    if (f.reading()) f.require(fit(triangles, vertices), "a mesh's triangles do not fit its vertices");
}

}  // namespace adeda

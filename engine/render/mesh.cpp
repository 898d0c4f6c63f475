#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/base/fields.h"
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
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = cross(normal, up);
        const auto first = static_cast<Mesh::Index>(vertices.size());
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            vertices.push_back(normal * offset + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            normals.push_back(normal);
            uvs.push_back(uv);
        }
        for (const Mesh::Index corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
    }
    const Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUvs(std::move(uvs));
    mesh->setTriangles(std::move(triangles));
    return mesh;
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
    const bool shrinks = vertices.size() < vertices_.size();
    vertices_ = std::move(vertices);
    if (shrinks && !fitsVertices(triangles_)) {
        log::error("Mesh \"{}\" lost vertices that its triangles use", name);
        triangles_.clear();
    }
    ++version_;
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::setTangents(std::vector<Vec4> tangents) {
    tangents_ = std::move(tangents);
    ++version_;
}

void Mesh::setColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::setUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    ++version_;
}

void Mesh::setTriangles(std::vector<Index> triangles) {
    if (!fitsVertices(triangles)) {
        log::error("Mesh \"{}\" was given triangles that do not fit its {} vertices", name, vertices_.size());
        return;
    }
    triangles_ = std::move(triangles);
    recalculateBounds();
    ++version_;
}

void Mesh::setBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights_ = std::move(weights);
    ++version_;
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uvs_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::recalculateBounds() {
    bounds_ = {};
    for (const Vec3& vertex : vertices_) bounds_.add(vertex);
}

void Mesh::recalculateNormals() {
    normals_.assign(vertices_.size(), kZero);
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        const Index a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        const Vec3 weightedByArea = cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (const Index corner : {a, b, c}) normals_[corner] += weightedByArea;
    }
    for (Vec3& normal : normals_) {
        const float size = length(normal);
        normal = size > 0 ? normal / size : kUp;
    }
    ++version_;
}

void Mesh::storedFields(Fields& f) {
    f(vertices_, normals_, tangents_, colors_, uvs_, triangles_, boneWeights_, bounds_);
    if (!f.reading()) return;
    f.require(fitsVertices(triangles_), "a mesh's triangles do not fit its vertices");
    ++version_;
}

bool Mesh::fitsVertices(const std::vector<Index>& triangles) const {
    return triangles.size() % 3 == 0 && (triangles.empty() || std::ranges::max(triangles) < vertices_.size());
}

}  // namespace adeda

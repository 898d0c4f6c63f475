#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/render/cold.h"
#include "engine/render/device_copy.h"

namespace adeda {

/// The two bones that move a vertex of a skinned mesh.
struct BoneWeight {
    static constexpr bool kPlainData = true;

    std::uint16_t first = 0;
    std::uint16_t second = 0;
    float secondShare = 0;  ///< 0..1; the first bone has the rest
};

/// Triangles that are drawn with one material; clockwise ones face the viewer. It may be edited at any time.
/// A per-vertex list that is shorter than the vertices reads as up, white or zero.
class Mesh : public Asset {
public:
    using Index = std::uint32_t;

    /// The unit cube about the origin.
    static Ref<Mesh> cube();
    /// The unit square about the origin, seen from -Z.
    static Ref<Mesh> quad();

    const std::vector<Vec3>& vertices() const { return lists_.read().vertices; }
    const std::vector<Vec3>& normals() const { return lists_.read().normals; }
    const std::vector<Vec4>& tangents() const { return lists_.read().tangents; }
    const std::vector<Color32>& colors() const { return lists_.read().colors; }
    /// (0, 0) is the texture's bottom left corner.
    const std::vector<Vec2>& uvs() const { return lists_.read().uvs; }
    /// Three indices for each triangle.
    const std::vector<Index>& triangles() const { return lists_.read().triangles; }
    const std::vector<BoneWeight>& boneWeights() const { return lists_.read().boneWeights; }
    /// These two do not unpack a stored mesh, and are only its word: index the lists by their own sizes.
    int vertexCount() const { return vertexCount_; }
    int triangleCount() const { return triangleCount_; }

    /// Leaves the bounds as they were. Triangles that lose a vertex are logged and dropped.
    void setVertices(std::vector<Vec3> vertices);
    void setNormals(std::vector<Vec3> normals);
    void setTangents(std::vector<Vec4> tangents);
    void setColors(std::vector<Color32> colors);
    void setUvs(std::vector<Vec2> uvs);
    /// Comes after the vertices, and works out the bounds. A list that names a missing vertex is logged and
    /// refused.
    void setTriangles(std::vector<Index> triangles);
    void setBoneWeights(std::vector<BoneWeight> weights);
    void clear();

    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    /// Smooth across triangles that share an index, and sharp elsewhere.
    void recalculateNormals();

    /// Lets a stored mesh pack its lists away again; drawing does so too. References to them lapse.
    void releaseLists() const { lists_.release(); }
    /// Changes with every edit.
    std::uint32_t version() const { return version_; }
    DeviceCopy& deviceCopy() const { return deviceCopy_; }

    void storedFields(Fields& f) override;

private:
    struct Lists {
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;
        std::vector<Vec4> tangents;
        std::vector<Color32> colors;
        std::vector<Vec2> uvs;
        std::vector<Index> triangles;
        std::vector<BoneWeight> boneWeights;

        void storedFields(Fields& f);
    };

    Lists& edit();

    Cold<Lists> lists_;
    int vertexCount_ = 0;
    int triangleCount_ = 0;
    Bounds bounds_;
    std::uint32_t version_ = 1;
    mutable DeviceCopy deviceCopy_;
};

}  // namespace adeda

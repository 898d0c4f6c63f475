#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/color.h"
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

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec4>& tangents() const { return tangents_; }
    const std::vector<Color32>& colors() const { return colors_; }
    /// (0, 0) is the texture's bottom left corner.
    const std::vector<Vec2>& uvs() const { return uvs_; }
    /// Three indices for each triangle.
    const std::vector<Index>& triangles() const { return triangles_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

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

    /// Changes with every edit.
    std::uint32_t version() const { return version_; }
    DeviceCopy& deviceCopy() const { return deviceCopy_; }

    void storedFields(Fields& f) override;

private:
    bool fitsVertices(const std::vector<Index>& triangles) const;

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec4> tangents_;
    std::vector<Color32> colors_;
    std::vector<Vec2> uvs_;
    std::vector<Index> triangles_;
    std::vector<BoneWeight> boneWeights_;
    Bounds bounds_;
    std::uint32_t version_ = 1;
    mutable DeviceCopy deviceCopy_;
};

}  // namespace adeda

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace adeda {

class Mesh;

/// Smooths normals over faces that touch, whether or not they share vertices, and leaves sharp edges hard.
class NormalSolver {
public:
    /// A position rounded to a hundredth of a millimetre.
    struct VertexKey {
        static constexpr int Tolerance = 100000;

        explicit VertexKey(Vec3 position);
        bool operator==(const VertexKey&) const = default;
        std::uint32_t hash() const;

        std::int64_t _x;
        std::int64_t _y;
        std::int64_t _z;
    };

    /// The triangle corners at one key.
    struct VertexEntry {
        void Add(int vertIndex, int triIndex);
        int Count() const { return int(VertexIndex.size()); }

        std::vector<int> TriangleIndex;
        std::vector<int> VertexIndex;
    };

    /// Faces that meet at more than `angle` degrees keep their own normals.
    static void RecalculateNormals(Mesh& mesh, float angle);
};

}  // namespace adeda

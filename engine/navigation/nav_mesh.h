#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace adeda {

inline constexpr int kNavAreaCount = 8;
/// What a metre of each kind of ground counts for, 1 or more.
using NavAreaCosts = std::array<float, kNavAreaCount>;
inline constexpr NavAreaCosts kEvenNavCosts{1, 1, 1, 1, 1, 1, 1, 1};

/// Where a vehicle can drive, as square tiles of polygons. Make one with bakeNavMesh.
class NavMesh : public Asset {
public:
    NavMesh();
    ~NavMesh() override;

    Vec3 origin;
    float tileSize = 1;
    std::vector<std::vector<std::uint8_t>> tiles;

    std::optional<Vec3> nearestPoint(Vec3 point, float radius);
    /// Corners keep `clearance` from what they go round, where there is room.
    NavPath findPath(Vec3 from, Vec3 to, const NavAreaCosts& costs = kEvenNavCosts, float clearance = 0);

    void storedFields(Fields& f) override { f(origin, tileSize, tiles); }

private:
    class Searcher;
    Searcher& searcher();

    std::unique_ptr<Searcher> searcher_;
};

/// Makes its mesh the scene's for as long as it runs.
class NavSurface : public Component {
public:
    Ref<NavMesh> mesh;

    /// Null when the scene has none.
    static Ref<NavMesh> currentMesh();

    void storedFields(Fields& f) override { f(mesh); }
    void onEnable() override;
};

namespace navigation {

/// The nearest point of the scene's mesh within `radius`.
std::optional<Vec3> samplePosition(Vec3 point, float radius);

}  // namespace navigation
}  // namespace adeda

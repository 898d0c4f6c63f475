/*
 * Answers nearest-point and path questions on baked tiles. Points pass through swapHands on the
 * way into Detour and again on the way out. For a path, locate snaps both ends to polygons, search
 * finds the chain of polygons between them and pulls it tight into corners, and widened moves the
 * bends away from what they graze. Questions about the scene go to the mesh of currentSurface, the
 * surface enabled last.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/navigation/detour_space.h"

namespace adeda {

ADEDA_ASSET(NavMesh);
ADEDA_COMPONENT(NavSurface);

namespace {

constexpr int kSearchNodes = 16384;
constexpr int kLongestCorridor = 1024;  // polygons
constexpr int kMostCorners = 128;
// Tile and polygon numbers share one Detour reference. With 32-bit references, 4096 polygons take
// 12 bits, and init refuses a layout of more than 1024 tiles.
constexpr int kPolygonsPerTile = 4096;
constexpr float kPathEndReach = 12;  // m between either end of a path and the mesh

Handle<NavSurface> currentSurface;

}  // namespace

/// The tiles as Detour wants them, built at the first question.
class NavMesh::Searcher {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;  // in Detour's space
    };

    explicit Searcher(NavMesh& owner) {
        const Vec3 origin = swapHands(owner.origin);
        const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                                     owner.tileSize,
                                     owner.tileSize,
                                     std::max(countOf(owner.tiles), 1),
                                     kPolygonsPerTile};
        bool sound = dtStatusSucceed(mesh_.init(&layout));
        for (std::vector<std::uint8_t>& tile : owner.tiles) {
            // Detour works on these bytes in place and does not free them, so the tiles must stay
            // put while the searcher lives. After the first failure no more tiles are added.
            sound = sound && tile.size() >= sizeof(dtMeshHeader) &&
                    dtStatusSucceed(mesh_.addTile(tile.data(), countOf(tile), 0, 0, nullptr));
        }
        if (!sound) log::error("The navigation mesh '{}' is incomplete", owner.name);
        query_.init(&mesh_, kSearchNodes);
    }

    std::optional<Place> locate(Vec3 point, float radius) const {
        const Vec3 centre = swapHands(point);
        const Vec3 reach{radius};
        Place place;
        query_.findNearestPoly(&centre.x, &reach.x, &filter_, &place.polygon, &place.point.x);
        // Detour searches a box, whose corners lie up to 1.73 times the radius away. The distance
        // check cuts it down to a ball.
        if (!place.polygon || distance(place.point, centre) > radius) return {};
        return place;
    }

    NavPath search(Place from, Place to, const NavAreaCosts& costs, float clearance) {
        // Detour estimates the rest of a path by straight distance, so a cost below 1 could make
        // it miss the cheapest way.
        for (int area = 0; area < kNavAreaCount; ++area)
            filter_.setAreaCost(area, std::max(costs[area], 1.0f));
        std::array<dtPolyRef, kLongestCorridor> corridor;
        int length = 0;
        query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_, corridor.data(),
                        &length, kLongestCorridor);
        if (length == 0) return {};

        std::array<Vec3, kMostCorners> corners;
        std::array<dtPolyRef, kMostCorners> polygons;
        int count = 0;
        query_.findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, &corners[0].x, nullptr,
                                polygons.data(), &count, kMostCorners);

        // When the destination is out of reach, Detour's corridor ends at the nearest polygon it
        // found instead. A full corner list also counts as partial, since it may have been cut
        // short.
        const bool arrives = corridor[length - 1] == to.polygon && count < kMostCorners;
        NavPath path{arrives ? NavPath::Status::Complete : NavPath::Status::Partial};
        for (int i = 0; i < count; ++i) {
            // The first and last corners are the ends of the path and stay where they are.
            const bool isBend = i > 0 && i + 1 < count;
            const Vec3 corner =
                isBend ? widened({polygons[i], corners[i]}, corners[i - 1], corners[i + 1], clearance)
                       : corners[i];
            path.corners.push_back(swapHands(corner));
        }
        return path;
    }

private:
    /// A shortest path grazes what it goes round. This moves the corner out, at most half way to the far
    /// side.
    Vec3 widened(Place corner, Vec3 before, Vec3 after, float clearance) const {
        if (clearance <= 0) return corner.point;
        // The directions from both neighbours to the corner add up to one that points away from
        // the obstacle: coming from (-10, 0, -10) and leaving to (10, 0, -10), a corner at the
        // origin moves along +Z.
        const Vec3 outward = normalized(normalized(flattened(corner.point - before)) +
                                        normalized(flattened(corner.point - after)));
        // The probe goes twice as far as wanted and half of the way is kept. A clearance of 2
        // probes 4 m: open ground gives 2 m, a wall at 3 m gives 1.5.
        const Vec3 probe = corner.point + outward * (2 * clearance);
        Vec3 reached = corner.point;
        std::array<dtPolyRef, 16> visited;
        int visitedCount = 0;
        query_.moveAlongSurface(corner.polygon, &corner.point.x, &probe.x, &filter_, &reached.x,
                                visited.data(), &visitedCount, countOf(visited));
        return lerp(corner.point, reached, 0.5f);
    }

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh::Searcher& NavMesh::searcher() {
    // The origin and tile size are read only here, so they must be set before the first question.
    if (!searcher_) searcher_ = std::make_unique<Searcher>(*this);
    return *searcher_;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float radius) {
    const auto place = searcher().locate(point, radius);
    if (!place) return {};
    return swapHands(place->point);
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to, const NavAreaCosts& costs, float clearance) {
    const auto start = searcher().locate(from, kPathEndReach);
    const auto end = searcher().locate(to, kPathEndReach);
    // If either end is more than kPathEndReach from the mesh, the path is Invalid and has no
    // corners.
    return start && end ? searcher().search(*start, *end, costs, clearance) : NavPath{};
}

Ref<NavMesh> NavSurface::currentMesh() {
    // Nothing clears currentSurface when a surface stops, so whether it runs is asked each time.
    return currentSurface && currentSurface->isRunning() ? currentSurface->mesh : nullptr;
}

void NavSurface::onEnable() {
    currentSurface = this;
}

std::optional<Vec3> navigation::samplePosition(Vec3 point, float radius) {
    const Ref<NavMesh> mesh = NavSurface::currentMesh();
    return mesh ? mesh->nearestPoint(point, radius) : std::nullopt;
}

}  // namespace adeda

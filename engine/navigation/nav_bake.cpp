/*
 * Turns world triangles into a NavMesh made of serialised Detour tiles. bakeNavMesh settles the
 * bounds in Recast's space, cuts them into a grid and gives each square to a TileBaker of its own,
 * spread over threads. A baker runs its stages in a fixed order, each reading what the one before
 * left: rasterise fills solid_, keepDrivable filters it into open_, tracePolygons derives
 * outlines_, polygons_ and heights_, and pack serialises them. The threads share only read-only
 * input and write to separate slots of the tile list, which is tidied once they have all finished.
 */
#include "engine/navigation/nav_bake.h"

#include <atomic>
#include <thread>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/base/lists.h"
#include "engine/navigation/detour_space.h"

namespace adeda {

namespace {

constexpr int kTileCells = 100;
constexpr float kOutlineError = 1.3f;  // cells
constexpr int kLongestEdge = 40;       // cells
constexpr float kDetailSpacing = 4;    // cells between height samples
constexpr float kDetailError = 0.2f;   // m

// Recast's objects must go back through the free function that matches their allocation, so the
// deleter is a function pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// One square of the world, in Recast's space, and the steps that turn its triangles into polygons.
class TileBaker {
public:
    // The bounds are the tile's square plus a border on the four sides, so that ground and walls
    // just outside still count. With the default settings the border is 4 cells, and column 2
    // spans 196 to 304 m from the world's edge instead of 200 to 300.
    TileBaker(const NavBakeSettings& settings, const Bounds& world, int column, int row)
        : settings_(settings), column_(column), row_(row) {
        const float size = kTileCells * settings.cellSize;
        const Vec3 margin = Vec3{1, 0, 1} * (static_cast<float>(border()) * settings.cellSize);
        const Vec3 corner = world.min + Vec3(column, 0, row) * size;
        bounds_ = {corner - margin, corner + Vec3{size, world.size().y, size} + margin};
    }

    /// Empty when nothing in the tile can be driven on.
    std::vector<std::uint8_t> bake(const std::vector<NavTriangle>& triangles) {
        const bool built = rasterise(triangles) && keepDrivable() && tracePolygons() && polygons_->npolys > 0;
        return built ? pack() : std::vector<std::uint8_t>{};
    }

private:
    // Radius and height round up, so the agent is never taken for smaller than it is: 2.4 m at 0.2
    // m a cell is 12 cells.
    int radius() const { return static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize)); }
    int height() const { return static_cast<int>(std::ceil(settings_.agentHeight / settings_.cellHeight)); }
    int climb() const { return roundToInt(settings_.maxStep / settings_.cellHeight); }
    // Erosion eats radius() cells inwards from the rim of the grid. The border keeps that loss,
    // with 3 cells to spare, outside the tile itself.
    int border() const { return radius() + 3; }

    bool rasterise(const std::vector<NavTriangle>& triangles) {
        const int side = kTileCells + 2 * border();
        if (!rcCreateHeightfield(&context_, *solid_, side, side, &bounds_.min.x, &bounds_.max.x,
                                 settings_.cellSize, settings_.cellHeight)) {
            return false;
        }
        const float leastUp = std::cos(settings_.maxSlope * kDegToRad);
        for (const NavTriangle& triangle : triangles) {
            const Vec3 a = swapHands(triangle.a), b = swapHands(triangle.b), c = swapHands(triangle.c);
            const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            if (low.x > bounds_.max.x || high.x < bounds_.min.x) continue;
            if (low.z > bounds_.max.z || high.z < bounds_.min.z) continue;
            // The normal comes from the unswapped corners, whose winding makes it point outwards.
            // At 30 degrees its y must exceed 0.866, and a ceiling, with y below zero, fails as
            // well.
            const bool flatEnough =
                normalized(cross(triangle.b - triangle.a, triangle.c - triangle.a)).y > leastUp;
            // Recast keeps area 0 for what cannot be driven on.
            const auto area = static_cast<unsigned char>(flatEnough ? triangle.area + 1 : RC_NULL_AREA);
            // Steep triangles go in too, since they still block the way and limit headroom. The
            // last argument lets the higher area win where two surfaces end within one cell of
            // height.
            if (!rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, area, *solid_, 1)) return false;
        }
        return true;
    }

    bool keepDrivable() {
        // This filter gives low obstacles back to the drivable ground, so it runs before the two
        // that take ground away.
        rcFilterLowHangingWalkableObstacles(&context_, climb(), *solid_);
        rcFilterLedgeSpans(&context_, height(), climb(), *solid_);
        rcFilterWalkableLowHeightSpans(&context_, height(), *solid_);
        return rcBuildCompactHeightfield(&context_, height(), climb(), *solid_, *open_) &&
               rcErodeWalkableArea(&context_, radius(), *open_);
    }

    bool tracePolygons() {
        // Recast counts regions in cells: 200 square metres are 200 cells at a cell size of 1, but
        // 800 at 0.5. Regions under twice that are merged into a neighbour where possible.
        const int smallest = roundToInt(settings_.smallestIsland / square(settings_.cellSize));
        return rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, border(), smallest, 2 * smallest) &&
               rcBuildContours(&context_, *open_, kOutlineError, kLongestEdge, *outlines_) &&
               rcBuildPolyMesh(&context_, *outlines_, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kDetailSpacing * settings_.cellSize,
                                     kDetailError, *heights_);
    }

    std::vector<std::uint8_t> pack() {
        for (int i = 0; i < polygons_->npolys; ++i) {
            // Recast leaves the flags at zero, and a Detour filter passes only polygons that have
            // a flag set.
            polygons_->flags[i] = kDrivable;
            // Takes back the 1 added in rasterise, so that areas index NavAreaCosts again.
            --polygons_->areas[i];
        }
        dtNavMeshCreateParams tile = describeTile();
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        // Detour allocated the data, so it is copied into the tile's own bytes and returned with
        // dtFree.
        std::vector<std::uint8_t> bytes(data, data + size);
        dtFree(data);
        return bytes;
    }

    // The result points into polygons_ and heights_ without copying, so it must be used while both
    // are alive and unchanged.
    dtNavMeshCreateParams describeTile() const {
        dtNavMeshCreateParams tile{};
        tile.verts = polygons_->verts;
        tile.vertCount = polygons_->nverts;
        tile.polys = polygons_->polys;
        tile.polyFlags = polygons_->flags;
        tile.polyAreas = polygons_->areas;
        tile.polyCount = polygons_->npolys;
        tile.nvp = polygons_->nvp;
        tile.detailMeshes = heights_->meshes;
        tile.detailVerts = heights_->verts;
        tile.detailVertsCount = heights_->nverts;
        tile.detailTris = heights_->tris;
        tile.detailTriCount = heights_->ntris;
        tile.tileX = column_;
        tile.tileY = row_;
        // Recast has already trimmed the border from these bounds, unlike bounds_.
        rcVcopy(tile.bmin, polygons_->bmin);
        rcVcopy(tile.bmax, polygons_->bmax);
        tile.walkableHeight = settings_.agentHeight;
        tile.walkableRadius = settings_.agentRadius;
        tile.walkableClimb = settings_.maxStep;
        tile.cs = settings_.cellSize;
        tile.ch = settings_.cellHeight;
        tile.buildBvTree = true;
        return tile;
    }

    const NavBakeSettings& settings_;
    int column_;
    int row_;
    Bounds bounds_;
    rcContext context_{false};
    Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines_{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// In Recast's space, with headroom over the highest surface.
Bounds worldBounds(const std::vector<NavTriangle>& triangles, const NavBakeSettings& settings) {
    Bounds bounds = settings.bounds;
    if (bounds.empty()) {
        for (const NavTriangle& triangle : triangles) {
            for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) bounds.add(corner);
        }
    }
    // The floor drops by one cell and the top rises by the agent's height: surfaces from 0 to 10 m
    // give -0.2 to 12.4 with the default settings.
    return {swapHands(bounds.min) - kUp * settings.cellHeight,
            swapHands(bounds.max) + kUp * settings.agentHeight};
}

// Calls job once for each index below jobCount and returns when all are done, because the jthreads
// join as workers is destroyed, before the counter they use. Calls overlap, so a job may write
// only to what belongs to its index.
template <class Job>
void inParallel(int jobCount, Job job) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (int index = next++; index < jobCount; index = next++) job(index);
        });
    }
}

}  // namespace

Ref<NavMesh> bakeNavMesh(const std::vector<NavTriangle>& triangles, const NavBakeSettings& settings) {
    Ref<NavMesh> mesh = makeAsset<NavMesh>();
    if (triangles.empty()) return mesh;

    const Bounds world = worldBounds(triangles, settings);
    mesh->origin = swapHands(world.min);
    mesh->tileSize = kTileCells * settings.cellSize;
    // A part of a tile counts as a whole one: 250 m at 100 m a tile makes 3 columns.
    const int columns = static_cast<int>(std::ceil(world.size().x / mesh->tileSize));
    const int rows = static_cast<int>(std::ceil(world.size().z / mesh->tileSize));

    // The list has its full size before the threads start, so no slot moves while they write. With
    // 3 columns, index 7 is column 1 of row 2.
    mesh->tiles.resize(columns * rows);
    inParallel(columns * rows, [&](int index) {
        mesh->tiles[index] = TileBaker(settings, world, index % columns, index / columns).bake(triangles);
    });
    // Removal shifts the indices, but each tile carries its column and row in its own data.
    std::erase_if(mesh->tiles, [](const auto& tile) { return tile.empty(); });
    return mesh;
}

}  // namespace adeda

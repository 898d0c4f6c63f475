/*
 * Sorts ground positions into the cells of a fixed grid and regroups fence segments by cell.
 * Lookups fill the boundary tables on first use, then walk them. Both the tables and the latest
 * result are static, so each lookup overwrites the bounds left by the one before.
 */
#include "world/grid_culling.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "world/fence_collider.h"

namespace adeda {
namespace {

std::vector<float> boundaries(int cells, float width) {
    std::vector<float> list;
    // The inclusive end gives one boundary more than there are cells, 23 for 22, so cell + 1 is a
    // valid index even for the last cell.
    for (int i = 0; i <= cells; ++i)
        list.push_back(static_cast<float>(i) / static_cast<float>(cells) * width);
    return list;
}

int cellAlong(const std::vector<float>& boundaries, float coordinate) {
    // Starts at the last cell and walks down to the first lower boundary that lies strictly below
    // the coordinate. With cells about 54.5 wide, 60 stops at cell 1 and -5 ends at cell 0.
    int cell = countOf(boundaries) - 2;
    while (cell > 0 && !(coordinate > boundaries[cell])) --cell;
    return cell;
}

}  // namespace

void GridCulling::initialise() {
    if (initialised) return;
    initialised = true;
    xAbsolute = boundaries(xGridSegs, xWidth);
    yAbsolute = boundaries(yGridSegs, yWidth);
}

int GridCulling::getGridForPosition(float inX, float inY) {
    initialise();
    lastGridX = cellAlong(xAbsolute, inX - xOffset);
    lastGridY = cellAlong(yAbsolute, inY - yOffset);
    lowBoundX = xAbsolute[lastGridX];
    highBoundX = xAbsolute[lastGridX + 1];
    lowBoundY = yAbsolute[lastGridY];
    highBoundY = yAbsolute[lastGridY + 1];
    lastGridIndex = xyToIndex(lastGridX, lastGridY);
    return lastGridIndex;
}

Vec3 GridCulling::getGridCenter(int gridX, int gridY) {
    return {(gridX + 0.5f) * xWidth / xGridSegs, 0, (gridY + 0.5f) * yWidth / yGridSegs};
}

void GridCulling::SortObjectsForTransform(SceneObject& inTransform) {
    subObjects.clear();
    newSubGroups.clear();
    for (int y = 0; y < yGridSegs; ++y) {
        for (int x = 0; x < xGridSegs; ++x) {
            // Row by row, x fastest, so that a group's place in the list equals xyToIndex: x 3, y
            // 2 is 3 + 2 * 22 = 47.
            newSubGroups.push_back(
                inTransform.addChild(fmt::format("sub_{:03}({},{})", xyToIndex(x, y), x, y)));
            newSubGroups.back()->setPosition(getGridCenter(x, y));
        }
    }
    const Handle<SceneObject> strays = inTransform.addChild("Unknown Grid Position");

    // Collects the segments before any is moved, so reparenting can't disturb the walk through the
    // children.
    FillSubList(inTransform);
    for (const Handle<FenceCollider> segment : subObjects | std::views::reverse) {
        if (!segment) continue;
        const int cell = getGridForPosition(segment->object().position());
        segment->object().setParent(isIndexOf(cell, newSubGroups) ? newSubGroups[cell] : strays);
    }
    for (const Handle<SceneObject> group : newSubGroups) {
        if (group->childCount() == 0) destroyNow(group);
    }
    std::erase(newSubGroups, nullptr);
}

void GridCulling::FillSubList(const SceneObject& inTransform) {
    for (const Handle<FenceCollider> segment :
         inTransform.getAllInChildren<FenceCollider>(Inactive::Include)) {
        if (segment->enabled()) subObjects.push_back(segment);
    }
}

}  // namespace adeda

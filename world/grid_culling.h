#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace adeda {

class FenceCollider;

/// The city's ground plane as a grid of square cells. In this class "y" always means world z.
struct GridCulling {
    static constexpr float xOffset = 0;
    static constexpr float yOffset = 0;
    static constexpr float xWidth = 1200;
    static constexpr float yWidth = 1200;
    static constexpr int xGridSegs = 22;
    static constexpr int yGridSegs = 22;

    static constexpr int size() { return xGridSegs * yGridSegs; }
    static constexpr int xyToIndex(int inX, int inY) { return inX + inY * xGridSegs; }
    static void initialise();
    /// Never fails: a point on a boundary is in the cell below it, one outside the grid in the nearest cell.
    static int getGridForPosition(float inX, float inY);
    static int getGridForPosition(Vec3 inThing) { return getGridForPosition(inThing.x, inThing.z); }
    static Vec3 getGridCenter(int gridX, int gridY);

    // The cell of the latest lookup.
    static inline int lastGridIndex = 0;
    static inline int lastGridX = 0;
    static inline int lastGridY = 0;
    static inline float lowBoundX = -1;
    static inline float highBoundX = 1;
    static inline float lowBoundY = -1;
    static inline float highBoundY = 1;

    /// For level authors: regroups the fence segments below `inTransform` under one child for each cell.
    static void SortObjectsForTransform(SceneObject& inTransform);
    static void FillSubList(const SceneObject& inTransform);

private:
    static inline bool initialised = false;
    static inline std::vector<float> xAbsolute;
    static inline std::vector<float> yAbsolute;
    static inline std::vector<Handle<FenceCollider>> subObjects;
    static inline std::vector<Handle<SceneObject>> newSubGroups;
};

}  // namespace adeda

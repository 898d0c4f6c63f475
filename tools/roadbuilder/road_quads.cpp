/*
 * Builds the road's quads from the strips, rings, boxes and tubes that the earlier stages left in
 * RoadGeometry. Each part picks corners and a winding and passes them to addQuad, which is where
 * the buffers grow. roadQuads and sideWallQuads only read the geometry and return fresh buffers,
 * so they can be called repeatedly, but before the bands are laid and joined they find little or
 * nothing to draw.
 */
#include <array>

#include "tools/roadbuilder/road_geometry.h"

namespace adeda::MeshCore {
namespace {

// Filled by position in the functions below, so the order of the fields matters.
struct Paint {
    RoadUVs::roadTypes cell;
    bool rotate = false;
    float width = 1;
    int split = 0;
    bool reverse = false;
};

/// A barrier or a trigger wall on one side: two lines below and two above, the inner one first.
struct Tube {
    bool isWanted;
    const Lines& bottoms;
    const Lines& tops;
};

void addQuad(QuadBuffers& out, const std::array<Vec3, 4>& corners, bool invertOrder, const Paint& paint) {
    const int firstVertex = int(out.vertices.size());
    const int firstIndex = int(out.triangles.size());
    out.vertices.insert(out.vertices.end(), corners.begin(), corners.end());
    // The buffers must grow before the two calls below, which write nothing when the quad doesn't
    // fit. Sizing the uvs from the vertex count keeps the two lists parallel.
    out.uvs.resize(firstVertex + 4);
    out.triangles.resize(firstIndex + 6);
    RoadUVs::setTri(firstVertex, firstIndex, out.triangles, invertOrder);
    RoadUVs::setUV(firstVertex, out.uvs, paint.cell, paint.reverse, paint.rotate, paint.split, paint.width);
}

// Column c lies between points c and c + 1 of a strip. With the default counts, column 0 is
// ground, 1 and 2 sidewalk, 3 the step, 4 lane, 5 and 6 centre, 7 lane, 8 the step, 9 and 10
// sidewalk and 11 ground.
Paint paintOfColumn(const RoadSettings& road, int column) {
    const int leftKerb = road.numSegs_GroundLeft + road.numSegs_SidewalkLeft;
    const int leftCarriage = leftKerb + road.numSegs_LaneLeft;
    const int spine = leftCarriage + road.numSegs_CenterLeft;
    const int rightLanes = spine + road.numSegs_CenterRight;
    const int rightKerb = rightLanes + road.numSegs_LaneRight;

    // Tested before the step: on a side without sidewalk lines the column that would be the step
    // is ground.
    if (column < road.numSegs_GroundLeft || column >= rightKerb + road.numSegs_SidewalkRight)
        return {road.skin_Ground, road.skinRotate_Ground, road.skinWidth_Ground};
    if ((column + 1 == leftKerb && road.leftSidewalkRaised) ||
        (column == rightKerb && road.rightSidewalkRaised))
        return {road.skin_Step, road.skinRotate_Step, road.skinWidth_Step};
    if (column < leftKerb || column >= rightKerb)
        return {road.skin_Sidewalk, road.skinRotate_Sidewalk, road.skinWidth_Sidewalk};
    if (column >= leftCarriage && column < rightLanes)
        return {road.skin_Center, road.skinRotate_Center, road.skinWidth_Center, 0, column >= spine};
    // The left lanes get a negative width, which makes setUV mirror the cell, so the two sides are
    // symmetrical about the spine.
    const int side = column < spine ? -1 : 1;
    return {road.skin_Lane, road.skinRotate_Lane, side * road.skinWidth_Lane,
            road.skinDouble_Lane ? 0 : side};
}

void addBands(QuadBuffers& out, const RoadGeometry& road) {
    // Written as k + 1 < size() because size() - 1 would wrap round on an empty list.
    for (size_t k = 0; k + 1 < road.strips.size(); ++k) {
        const Line& near = road.strips[k];
        const Line& far = road.strips[k + 1];
        for (size_t c = 0; c + 1 < near.size(); ++c)
            addQuad(out, {near[c], far[c], far[c + 1], near[c + 1]}, true, paintOfColumn(road, int(c)));
    }
}

void addTunnel(QuadBuffers& out, const RoadGeometry& road) {
    const Paint paint{road.skin_tunnel, road.rotateTunnelSkin};
    for (size_t vertex = 0; vertex < road.tunnelStrips.size(); ++vertex) {
        // Wraps round, so the last face closes the ring on vertex 0.
        const size_t next = (vertex + 1) % road.tunnelStrips.size();
        const Line& inner = road.tunnelStrips[vertex];
        const Line& innerNext = road.tunnelStrips[next];
        const Line& outer = road.tunnelStripsOuter[vertex];
        const Line& outerNext = road.tunnelStripsOuter[next];
        for (size_t k = 0; k + 1 < inner.size(); ++k) {
            // Both walls list their corners alike, and the opposite windings make them face away
            // from each other. The two quads after this loop close the wall's thickness at the
            // road's ends.
            addQuad(out, {inner[k], innerNext[k], innerNext[k + 1], inner[k + 1]}, false, paint);
            addQuad(out, {outer[k], outerNext[k], outerNext[k + 1], outer[k + 1]}, true, paint);
        }
        addQuad(out, {inner.front(), outer.front(), outerNext.front(), innerNext.front()}, false, paint);
        addQuad(out, {inner.back(), outer.back(), outerNext.back(), innerNext.back()}, true, paint);
    }
}

void addBottomAndCaps(QuadBuffers& out, const RoadGeometry& road) {
    const Paint paint{road.skin_bottomCaps, road.rotateCapsSkin};
    const Lines& strips = road.strips;
    // One quad for each step, between the outermost points of both sides; the points between them
    // play no part.
    for (size_t k = 0; road.addBottom && k + 1 < strips.size(); ++k)
        addQuad(out, {strips[k].front(), strips[k + 1].front(), strips[k + 1].back(), strips[k].back()},
                false, paint);

    // A road without bands is a bare spine, with no end to close.
    if (strips.empty() || strips.front().size() < 2) return;
    const Line& start = strips.front();
    const Line& end = strips.back();
    const size_t last = start.size() - 1;
    // The cap spans the two outermost points of each side, by default 0, 1, 11 and 12. The end cap
    // lists them in the opposite direction, so it faces the other way with the same winding.
    if (road.addCaps) addQuad(out, {start[1], start[0], start[last], start[last - 1]}, false, paint);
    if (road.addEndCaps) addQuad(out, {end[0], end[1], end[last - 1], end[last]}, false, paint);
}

void addBoxes(QuadBuffers& out, const RoadGeometry& road) {
    // Corners 0 to 3 are the lower ones and 4 to 7 those above them, in the order appendBandPoints
    // gives.
    constexpr int kFaces[][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                 {2, 6, 5, 1}, {1, 5, 4, 0}, {3, 7, 6, 2}};
    for (size_t first = 0; first + 8 <= road.leftPostBottoms.size(); first += 8) {
        const Vec3* box = &road.leftPostBottoms[first];
        for (const auto& face : kFaces) {
            // Recognised by its address, so the loop must take each face by reference. The lower
            // and upper faces run round the same way and need opposite windings.
            const bool isUnderside = &face == &kFaces[0];
            addQuad(out, {box[face[0]], box[face[1]], box[face[2]], box[face[3]]}, !isUnderside,
                    {road.skin_cubes, road.rotateCubesSkin});
        }
    }
}

void addTubes(QuadBuffers& out, const Tube& left, const Tube& right, const Paint& paint) {
    // Checking the left side is enough, since layBands lays both sides together with the same
    // samples. It also keeps size() - 1 in addEnd from wrapping.
    if (left.tops.empty() || left.tops[0].empty()) return;
    const auto addFace = [&](const Line& a, const Line& b, bool invertOrder) {
        for (size_t k = 0; k + 1 < a.size(); ++k)
            addQuad(out, {a[k], b[k], b[k + 1], a[k + 1]}, invertOrder, paint);
    };
    const auto addEnd = [&](const Tube& tube, bool isStart, bool invertOrder) {
        if (!tube.isWanted) return;
        const size_t k = isStart ? 0 : tube.tops[0].size() - 1;
        addQuad(out, {tube.bottoms[0][k], tube.tops[0][k], tube.tops[1][k], tube.bottoms[1][k]}, invertOrder,
                paint);
    };
    if (left.isWanted) {
        addFace(left.bottoms[0], left.bottoms[1], false);
        addFace(left.tops[0], left.tops[1], true);
        addFace(left.bottoms[0], left.tops[0], true);
        addFace(left.bottoms[1], left.tops[1], false);
    }
    if (right.isWanted) {
        // The right side mirrors the left, so each winding is the opposite one. The inner face
        // gets there by swapping its two lines and keeping the flag.
        addFace(right.bottoms[0], right.bottoms[1], true);
        addFace(right.tops[0], right.tops[1], false);
        addFace(right.tops[0], right.bottoms[0], true);
        addFace(right.bottoms[1], right.tops[1], true);
    }
    // The winding flips once for the other side and once for the other end.
    addEnd(left, true, false);
    addEnd(right, true, true);
    addEnd(left, false, true);
    addEnd(right, false, false);
}

}  // namespace

QuadBuffers RoadGeometry::roadQuads() const {
    QuadBuffers out;
    addBands(out, *this);
    addTunnel(out, *this);
    addBottomAndCaps(out, *this);
    addBoxes(out, *this);
    addTubes(out, {barrierLeft, leftBarrierBottoms, leftBarrierTops},
             {barrierRight, rightBarrierBottoms, rightBarrierTops}, {skin_barrier, rotateBarrierSkin});
    return out;
}

QuadBuffers RoadGeometry::sideWallQuads() const {
    QuadBuffers out;
    addTubes(out, {useSideColliderLeft, leftTriggerBottoms, leftTriggerTops},
             {useSideColliderRight, rightTriggerBottoms, rightTriggerTops},
             {skin_trigger, rotateTriggerSkin});
    return out;
}

}  // namespace adeda::MeshCore

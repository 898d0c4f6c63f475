/*
 * Turns a list of poses into connected road sections and reads the result back as one coloured
 * shape. Each call to to() makes a scene object that begins where the last ended, so the order of
 * calls is the order along the road. shape() and lights() copy what they need, so their results
 * outlive the chain, whose sections are destroyed with it.
 */
#include "content/city/roads/road_chain.h"

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace adeda::content {

using enum RoadUVs::roadTypes;

Color RoadColors::of(RoadUVs::roadTypes cell) const {
    switch (cell) {
        case PLAIN: return concrete;
        case unknown: return paving;
        case GROUND: return verge;
        case WOOD: return wood;
        case WARNING: return warning;
        default: return asphalt;
    }
}

RoadSettings roadway(float width) {
    constexpr float kInsideCell = 0.97f;
    RoadSettings road;
    road.standalone_mode = false;
    road.numSegs_CenterLeft = road.numSegs_CenterRight = 0;
    road.numSegs_SidewalkLeft = road.numSegs_SidewalkRight = 0;
    road.numSegs_GroundLeft = road.numSegs_GroundRight = 0;
    road.leftSidewalkRaised = road.rightSidewalkRaised = false;
    // Segment width is for one side of the centre line, so each side gets half.
    road.segmentWidthStart = road.segmentWidthEnd = width / 2;
    road.borderWidthStart = road.borderWidthEnd = 0;
    road.borderHeightStart = road.borderHeightEnd = 0;
    road.skinWidth_Lane = road.skinWidth_Sidewalk = road.skinWidth_Ground = kInsideCell;
    road.skin_Sidewalk = unknown;
    road.skin_barrier = road.skin_bottomCaps = road.skin_cubes = road.skin_tunnel = PLAIN;
    road.lightsVertical = false;
    return road;
}

RoadChain::~RoadChain() {
    for (const auto& section : sections_) destroyNow(section->object());
}

RoadChain& RoadChain::to(Vec3 position, Quat rotation, int segments, const Change& change) {
    const Handle<MeshCore::MCRoad> section = scene::create("road section")->add<MeshCore::MCRoad>();
    // Copies the settings part alone; the section's links, handles and end pose are set
    // separately.
    static_cast<RoadSettings&>(*section) = settings_;
    const Pose from{end_, endRotation_ * kForward};
    const Pose to{position, rotation * kForward};
    const float reach = handleReach(from, to);
    section->handle1Pos = from.position + from.forward * reach;
    section->handle2Pos = to.position - to.forward * reach;
    section->endPos = position;
    section->setEndRotation(rotation);
    section->lengthSegs = segments;
    // Runs after the shared settings are copied and before the mesh is built. It changes this
    // section and not settings_, so the next one starts from the shared settings again.
    if (change) change(*section);

    if (sections_.empty()) {
        section->setStartPos(end_);
        section->setStartRotation(endRotation_);
        section->updateAll(false);
    } else {
        // Link both ways before updating: a later section takes its start from the one before it,
        // while the first has it set by hand.
        section->lastRoad = sections_.back();
        sections_.back()->nextRoad = section;
        section->updateStart();
    }
    sections_.push_back(section);
    end_ = position;
    endRotation_ = rotation;
    return *this;
}

Shape RoadChain::shape(const RoadColors& colors) const {
    Shape whole;
    for (const auto& section : sections_) {
        const Mesh& mesh = *section->lastMesh;
        const auto& triangles = mesh.triangles();
        for (size_t i = 0; i < triangles.size(); i += 3) {
            // Corners can lie right on a cell's border, where rounding could pick the neighbour.
            // Their average falls inside the cell.
            const Vec2 middle =
                (mesh.uvs()[triangles[i]] + mesh.uvs()[triangles[i + 1]] + mesh.uvs()[triangles[i + 2]]) /
                3.0f;
            const glm::ivec2 cell = middle / RoadUVs::kCellSize;
            // The atlas has three cells to a row, so column 1 of row 1 is type 1 + 3 * 1 = 4.
            const auto type = RoadUVs::roadTypes(cell.x + 3 * cell.y);
            // Bare asphalt keeps away from its cell's edges, or the painted cells beside it would show at
            // every seam.
            const float spread = type == LANE_NOLINES ? 0.75f : 1;
            const Vec2 centre = (Vec2(cell) + 0.5f) * RoadUVs::kCellSize;
            // Each triangle gets corners of its own, since a vertex shared by two cells would need
            // two colours.
            const auto corner = [&](size_t k) {
                const Mesh::Index vertex = triangles[i + k];
                return Corner{mesh.vertices()[vertex], mesh.normals()[vertex], colors.of(type),
                              lerp(centre, mesh.uvs()[vertex], spread)};
            };
            whole.addTriangle(corner(0), corner(1), corner(2));
        }
    }
    return whole;
}

std::vector<Pose> RoadChain::lights() const {
    std::vector<Pose> poses;
    for (const auto& section : sections_)
        for (const Handle<SceneObject> light : section->myLights)
            poses.push_back({light->position(), light->forward()});
    return poses;
}

}  // namespace adeda::content

#pragma once

#include "tools/roadbuilder/road_uvs.h"

namespace adeda::MeshCore {

/// What an author sets to shape a road section. A Start and End pair blends along its length. Metres and
/// degrees.
struct RoadSettings {
    static constexpr bool kPlainData = true;  // only ever copied: it is in no baked file
    using Skin = RoadUVs::roadTypes;

    // The spine, in the road object's own space.
    bool standalone_mode =
        true;  ///< starts at its object; otherwise the object stays at the origin and it starts at _startPos
    bool loop_smoothing = true;  ///< inner frames blend the end rotations; otherwise they follow the spine
    Vec3 _startPos;
    Vec3 endPos{0, 0, 20};
    Vec3 handle1Pos{0, 0, 6};  ///< a point, not an offset
    Vec3 handle2Pos{0, 0, 14};
    int lengthSegs = 8;                  ///< at least 1
    float slopeStart = 0, slopeEnd = 0;  ///< degrees about X
    float turnStart = 0, turnEnd = 0;    ///< about Y
    float bankStart = 0, _bankEnd = 0;   ///< about Z

    // The bands, outwards from the spine. Counts are lines on that side; widths are those of one step.
    int numSegs_CenterLeft = 1, numSegs_CenterRight = 1;
    int numSegs_LaneLeft = 1, numSegs_LaneRight = 1;
    int numSegs_SidewalkLeft = 3, numSegs_SidewalkRight = 3;
    int numSegs_GroundLeft = 1, numSegs_GroundRight = 1;
    float carriageWidthStart = 0.2f, carriageWidthEnd = 0.2f;
    float segmentWidthStart = 1.4f, segmentWidthEnd = 1.4f;      ///< of a lane
    bool leftSidewalkRaised = true, rightSidewalkRaised = true;  ///< a kerb block, not a ramp
    float borderWidthStart = 0.4f, borderWidthEnd = 0.4f;        ///< of the sidewalk
    float borderHeightStart = 0.2f, borderHeightEnd = 0.2f;
    float sidewalkOffsetStart = 0, sidewalkOffsetEnd = 0;
    float groundWidthStart = 0.2f, groundWidthEnd = 0.2f;
    float groundOffsetStart = 0, groundOffsetEnd = 0;
    float groundHeightStart = 0, groundHeightEnd = 0;           ///< also the top of the supports
    bool groundRelativeStart = true, groundRelativeEnd = true;  ///< along the frame's up axis, not +Y

    // Barriers and their posts.
    bool barrierLeft = false, barrierRight = false;
    float barrierHeightBottomStart = 0.3f, barrierHeightBottomEnd = 0.3f;
    float barrierHeightTopStart = 0.3f, barrierheightTopEnd = 0.3f;
    float barrierWidthBottomStart = 0.05f, barrierWidthBottomEnd = 0.05f;
    float barrierWidthTopStart = 0.05f, barrierWidthTopEnd = 0.05f;
    float barrierOffsetStart = 0, barrieroffsetEnd = 0;
    bool leftBarrierPosts = false, rightBarrierPosts = false;  ///< one at every sample
    float postWidth = 0.1f;
    float postOffsetStart = 0.1f, postOffsetEnd = 0.1f;  ///< beyond the barrier
    float postHeightBottomStart = 0, postHeightBottomEnd = 0;
    float postHeightTopStart = -0.05f, postHeightTopEnd = -0.05f;  ///< from the barrier's top

    // Supports under the spine, at each sample whose number leaves the offset when divided by the spacing.
    bool hasMiddleSupports = false;
    bool middleSupportsVertical = false;  ///< hang straight down, not along the frame
    int middleSupportSpacing = 2;
    int middleSupportOffset = 1;
    float middleSupportHeight = 1;
    float middleSupportWidth = 0.2f;

    // The tunnel. Its width and height are shares of the road's half width.
    bool hasTunnel = false;
    bool tunnelHasFlatTop = true;
    int numTunnelSegments = 4;  ///< faces round the ring
    float tunnelWidthStart = 1.44f, tunnelWidthEnd = 1.44f;
    float tunnelHeightStart = 1, tunnelHeightEnd = 1;
    float tunnelThicknessStart = 0.4f, tunnelThicknessEnd = 0.4f;  ///< share of the ring
    float tunnelOffsetStartX = 0, tunnelOffsetEndX = 0;
    float tunnelOffsetStartY = 0.8f, tunnelOffsetEndY = 0.8f;

    // Lights, spaced like the supports.
    bool hasLightsLeft = false, hasLightsRight = false;
    bool lightsVertical = true;  ///< face along X; otherwise towards the spine
    int lightsSpacing = 2;
    int lightsOffset = 1;
    float lightsWidthStart = 0.4f, lightsWidhtEnd = 0.4f;  ///< beyond the barrier

    // Side trigger walls.
    bool useSideColliderLeft = false, useSideColliderRight = false;
    float triggerWidthStart = 1, triggerWidthEnd = 1;
    float triggerBottomStart = 0, triggerBottomEnd = 0;
    float triggerTopStart = 28, triggerTopEnd = 28;
    float triggerOffsetStart = 2, triggerOffsetEnd = 2;

    // Closing faces. A cap also brings the sidewalk down to the road at its end.
    bool addBottom = false;
    bool addCaps = false;
    bool addEndCaps = false;

    // Skins: cells of the road atlas.
    Skin skin_Center = Skin::CENTER;
    float skinWidth_Center = 0.88f;
    bool skinRotate_Center = false;
    Skin skin_Lane = Skin::LANE_NOLINES;
    float skinWidth_Lane = 1;
    bool skinRotate_Lane = false;
    Skin skin_Step = Skin::PLAIN;
    float skinWidth_Step = 0.2f;
    bool skinRotate_Step = true;
    Skin skin_Sidewalk = Skin::LANE_NOLINES;
    float skinWidth_Sidewalk = 1;
    bool skinRotate_Sidewalk = false;
    Skin skin_Ground = Skin::GROUND;
    float skinWidth_Ground = 1;
    bool skinRotate_Ground = false;
    bool skinDouble_Lane = true;  ///< each lane shows the whole cell, not half
    Skin skin_other = Skin::PLAIN;
    bool rotateOtherSkin = false;
    Skin skin_bottomCaps = Skin::WARNING;
    bool rotateCapsSkin = false;
    Skin skin_cubes = Skin::WARNING;
    bool rotateCubesSkin = false;
    Skin skin_barrier = Skin::CENTER;
    bool rotateBarrierSkin = false;
    Skin skin_tunnel = Skin::WARNING;
    bool rotateTunnelSkin = false;
    Skin skin_trigger = Skin::LANE_LINED;
    bool rotateTriggerSkin = false;
};

}  // namespace adeda::MeshCore

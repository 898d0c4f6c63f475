/*
 * Copies what neighbours share where they meet, and numbers the sections of a chain. updateStart
 * pulls from the end of lastRoad and updateEnd from the start of nextRoad; each then rebuilds its
 * own section without passing the change on. Numbering takes two passes: findLowest walks back
 * through lastRoad marking sections with -1, and getIDFromPrevious walks forward through nextRoad
 * numbering the marked ones.
 */
#include "engine/base/log.h"
#include "tools/roadbuilder/mc_road.h"

namespace adeda::MeshCore {
namespace {

// Pointers to members let one table serve both directions. A width that is not listed as a pair is
// not carried across the joint.
struct Dimension {
    float RoadSettings::*start;
    float RoadSettings::*end;
};

/// What neighbours agree on where they meet.
constexpr Dimension kSharedDimensions[] = {
    {&RoadSettings::segmentWidthStart, &RoadSettings::segmentWidthEnd},
    {&RoadSettings::borderHeightStart, &RoadSettings::borderHeightEnd},
    {&RoadSettings::borderWidthStart, &RoadSettings::borderWidthEnd},
    {&RoadSettings::sidewalkOffsetStart, &RoadSettings::sidewalkOffsetEnd},
    {&RoadSettings::groundHeightStart, &RoadSettings::groundHeightEnd},
    {&RoadSettings::groundWidthStart, &RoadSettings::groundWidthEnd},
    {&RoadSettings::groundOffsetStart, &RoadSettings::groundOffsetEnd},
    {&RoadSettings::triggerBottomStart, &RoadSettings::triggerBottomEnd},
    {&RoadSettings::triggerTopStart, &RoadSettings::triggerTopEnd},
    {&RoadSettings::triggerOffsetStart, &RoadSettings::triggerOffsetEnd},
    {&RoadSettings::triggerWidthStart, &RoadSettings::triggerWidthEnd},
    {&RoadSettings::tunnelWidthStart, &RoadSettings::tunnelWidthEnd},
    {&RoadSettings::tunnelHeightStart, &RoadSettings::tunnelHeightEnd},
    {&RoadSettings::tunnelThicknessStart, &RoadSettings::tunnelThicknessEnd},
    {&RoadSettings::tunnelOffsetStartX, &RoadSettings::tunnelOffsetEndX},
    {&RoadSettings::tunnelOffsetStartY, &RoadSettings::tunnelOffsetEndY},
    {&RoadSettings::barrierHeightBottomStart, &RoadSettings::barrierHeightBottomEnd},
    {&RoadSettings::barrierHeightTopStart, &RoadSettings::barrierheightTopEnd},
    {&RoadSettings::barrierOffsetStart, &RoadSettings::barrieroffsetEnd},
    {&RoadSettings::barrierWidthBottomStart, &RoadSettings::barrierWidthBottomEnd},
    {&RoadSettings::barrierWidthTopStart, &RoadSettings::barrierWidthTopEnd},
    {&RoadSettings::postOffsetStart, &RoadSettings::postOffsetEnd},
    {&RoadSettings::postHeightBottomStart, &RoadSettings::postHeightBottomEnd},
    {&RoadSettings::postHeightTopStart, &RoadSettings::postHeightTopEnd},
};

}  // namespace

void MCRoad::updateStart() {
    if (!lastRoad || !mayUpdate()) return;
    const MCRoad& before = *lastRoad;
    repositionEndPosition = endPos;
    repositionEnd = true;
    setWorldStartPos(before.worldEndPos());
    // Must follow setWorldStartPos, which in chained mode clears this object's rotation. The
    // product corrects the neighbour's end rotation for the difference between the two objects'
    // rotations; when those are equal it is the end rotation itself.
    setStartRotation(before.endRotation() *
                     inverted(inverted(before.object().rotation()) * object().rotation()));
    for (const Dimension& dimension : kSharedDimensions) this->*dimension.start = before.*dimension.end;
    renderSideCollider = before.renderSideCollider;
    updateAll(false);
}

void MCRoad::updateEnd() {
    if (!nextRoad || !mayUpdate()) return;
    const MCRoad& after = *nextRoad;
    setWorldEndPos(after.worldStartPos());
    setEndRotation(after.startRotation());
    // Comes after setEndRotation, so that the neighbour's own bank replaces the one worked out
    // from the angles.
    setBankEnd(after.bankStart);
    for (const Dimension& dimension : kSharedDimensions) this->*dimension.end = after.*dimension.start;
    renderSideCollider = after.renderSideCollider;
    updateAll(false);
}

void MCRoad::updateIDs() {
    if (DISABLE_UPDATES) return;
    const Handle<MCRoad> first = findLowest(this);
    log::info("First road in chain = {} (MeshCore.MCRoad)", first->name());
    first->myID = 0;
    first->getIDFromPrevious();
}

// The mark also ends the walk in a ring: from C in A, B, C it marks all three, meets C again and
// returns it.
Handle<MCRoad> MCRoad::findLowest(Handle<MCRoad> inRoad) {
    while (inRoad && inRoad->myID != -1) {
        inRoad->myID = -1;
        if (!inRoad->lastRoad) break;
        inRoad = inRoad->lastRoad;
    }
    return inRoad;
}

// With A, B, C in a row, A has no lastRoad and keeps the 0 from updateIDs, then B becomes 1 and C
// 2. In a ring the first still follows a section marked -1, so -1 + 1 gives it 0 as well. The walk
// stops at a section without the mark, such as one that follows the section updateIDs was called
// on.
void MCRoad::getIDFromPrevious() {
    if (lastRoad) {
        myID = lastRoad->myID + 1;
        if (!DISABLE_UPDATES) object().setName(prefix + "RoadSection_" + std::to_string(myID));
    }
    if (nextRoad && nextRoad->myID == -1) nextRoad->getIDFromPrevious();
}

}  // namespace adeda::MeshCore

/*
 * Places one road section and rebuilds it. The setters only store values or move the object; the
 * shape follows when updateAll runs the stages in order: curve, bands and lights, strips, mesh. It
 * then has the linked neighbours rebuild themselves from the ends they share with this section.
 * Each stage asks mayUpdate first, so a frozen section or one with unusable counts stays as it is.
 */
#include "tools/roadbuilder/mc_road.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace adeda::MeshCore {

ADEDA_COMPONENT(MCRoad);

void MCRoad::setStartPos(Vec3 position) {
    _startPos = standalone_mode ? kZero : position;
    if (standalone_mode)
        return log::info("Setting startPos has no effect in standalone mode. Please use worldStartPos");
    if (std::abs(length(object().worldScale()) - length(kOne)) > 1e-5f)
        log::error("MCRoad: Don't scale me! Please ensure all parents are 1,1,1");
    object().setPose(kZero, kNoRotation);
}

Vec3 MCRoad::worldStartPos() const {
    return standalone_mode ? object().position() : object().pointToWorld(startPos());
}

void MCRoad::setWorldStartPos(Vec3 position) {
    if (!standalone_mode) return setStartPos(object().pointToLocal(position));
    _startPos = kZero;
    log::info("pos being set ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
    object().setPosition(position);
}

void MCRoad::setStartRotation(Quat rotation) {
    const Vec3 angles = toEuler(rotation);
    slopeStart = fixAngle(angles.x);
    turnStart = fixAngle(angles.y);
    bankStart = fixAngle(angles.z);
}

void MCRoad::setEndRotation(Quat rotation) {
    const Vec3 angles = toEuler(rotation);
    slopeEnd = fixAngle(angles.x);
    turnEnd = fixAngle(angles.y);
    setBankEnd(fixAngle(angles.z));
}

void MCRoad::setBankEnd(float degrees) {
    log::info("such bank");
    _bankEnd = degrees;
}

Quat MCRoad::startRotationInverse() {
    tempTransform().setRotation(endRotation());
    return tempTransform().rotation() * object().rotation();
}

// fmod keeps the sign of its input, so a negative result is lifted by one turn before the upper
// half is folded down: 270 gives -90, -190 gives 170, and both 540 and -180 give 180.
float MCRoad::fixAngle(float inAngle) {
    float angle = std::fmod(inAngle, 360.0f);
    if (angle < 0) angle += 360;
    return angle > 180 ? angle - 360 : angle;
}

SceneObject& MCRoad::tempTransform() {
    if (!_tempTransform) _tempTransform = scene::create("tempTransform");
    return *_tempTransform;
}

bool MCRoad::mayUpdate() const {
    if (DISABLE_UPDATES) return false;
    if (!hasUsableCounts()) log::error("MCRoad: {} needs at least one segment and no negative count", name());
    return hasUsableCounts();
}

void MCRoad::onAttach() {
    // initialSet is stored with the section, so a reloaded one keeps its edited handles.
    if (DISABLE_UPDATES || initialSet) return;
    initialSet = true;
    handle1Pos = 0.33f * (endPos - startPos());
    handle2Pos = 0.66f * (endPos - startPos());
    updateBezier();
    updateSides();
}

void MCRoad::updateAll(bool updateConnectedRoads) {
    if (!mayUpdate()) return;
    if (!standalone_mode) object().setLocalRotation(kNoRotation);
    updateBezier();
    updateSides();
    generateStrips();
    updateMesh(false);
    // Neighbours rebuild with updateAll(false), so a change goes one section each way and linked
    // sections can't call each other for ever. The next one takes its start from this end, then
    // its own end from the section after it.
    if (updateConnectedRoads && nextRoad) {
        nextRoad->updateStart();
        nextRoad->updateEnd();
    }
    if (updateConnectedRoads && lastRoad) lastRoad->updateEnd();
    destroyNow(_tempTransform);
}

void MCRoad::updateBezier() {
    if (!mayUpdate()) return;
    // updateStart leaves the end point here, to be put back before the curve is sampled. The flag
    // is cleared so that later edits to endPos hold.
    if (repositionEnd) endPos = repositionEndPosition;
    repositionEnd = false;
    sampleSpine(object().rotation());
}

void MCRoad::updateSides() {
    if (!mayUpdate()) return;
    layBands();
    updateLights();
}

void MCRoad::generateStrips() {
    if (mayUpdate()) joinStrips();
}

void MCRoad::doSideStrip(int line, int i, bool left, Line& whichList, float inTYPE, bool, bool, bool, bool) {
    if (!mayUpdate()) return;
    if (i < 0 || i >= sampleCount()) return log::error("MCRoad: {} has no sample {}", name(), i);
    if (int(inTYPE) == kLight) return placeLight(i, left);
    appendBandPoints(int(inTYPE), line, i, left, whichList);
}

}  // namespace adeda::MeshCore

/*
 * Draws listed objects between their last two step poses and then puts the real poses back.
 * `beforeStep` and `afterStep` enclose a physics step and measure how far it moved each object.
 * `showDrawnPoses` and `restorePoses` enclose the drawing. They share one list, which `add` and
 * `remove` change.
 */
#include "engine/scene/smoothing.h"

#include <utility>

#include "engine/scene/pose_smoother.h"

namespace adeda {
namespace {

constexpr float kTeleportDistance = 4;  // m in one step: four times what the fastest vehicle covers

// Poses are local, so that a smoothed part of a smoothed whole follows it.
struct Smoothed {
    Handle<SceneObject> object;
    int requests = 1;
    Vec3 stepMove;
    Quat stepTurn;
    // Holds the pose from before the step until drawing starts, then the real pose while the
    // object is displaced.
    Vec3 savedPosition;
    Quat savedRotation;
    bool displaced = false;

    void savePose() {
        savedPosition = object->localPosition();
        savedRotation = object->localRotation();
    }
};

std::vector<Smoothed> smoothed;

// The pointer is good only until the list next grows or is purged.
Smoothed* find(SceneObject& object) {
    const auto found = std::ranges::find(smoothed, Handle<SceneObject>(object), &Smoothed::object);
    return found == smoothed.end() ? nullptr : &*found;
}

}  // namespace

void smoothing::add(SceneObject& object) {
    if (object.isDestroyed()) return;
    if (Smoothed* entry = find(object)) {
        ++entry->requests;
    } else {
        // An object added in the middle of a step has missed `beforeStep`, so its starting pose is
        // saved here.
        smoothed.emplace_back(Smoothed{object}).savePose();
    }
}

void smoothing::remove(SceneObject& object) {
    // The entry stays until the next `beforeStep`, so an `add` before then picks it up again.
    if (Smoothed* entry = find(object)) --entry->requests;
}

void PoseSmoother::beforeStep() {
    std::erase_if(smoothed, [](const Smoothed& entry) { return !entry.object || entry.requests <= 0; });
    for (Smoothed& entry : smoothed) entry.savePose();
}

void PoseSmoother::afterStep() {
    for (Smoothed& entry : smoothed) {
        if (!entry.object) continue;
        const Vec3 move = entry.object->localPosition() - entry.savedPosition;
        const Quat rotation = entry.object->localRotation();
        // A move of 5 m gives 25 > 16: neither move nor turn is kept, and the object is drawn at
        // its new pose at once.
        const bool teleported = lengthSquared(move) > square(kTeleportDistance);
        const bool turned = !teleported && rotation != entry.savedRotation;
        entry.stepMove = teleported ? kZero : move;
        entry.stepTurn = turned ? rotation * inverted(entry.savedRotation) : kNoRotation;
    }
}

void PoseSmoother::showDrawnPoses(float stepFraction) {
    const float rewind = 1 - stepFraction;
    for (Smoothed& entry : smoothed) {
        entry.displaced = entry.object && (entry.stepMove != kZero || entry.stepTurn != kNoRotation);
        if (!entry.displaced) continue;
        // This overwrites the pose from before the step, which `stepMove` and `stepTurn` have made
        // unnecessary. Each call needs a `restorePoses` before the next one, or a drawn pose would
        // be saved as the real one.
        entry.savePose();
        SceneObject& object = *entry.object;
        // With a step fraction of 0.25, an object that went from 1.6 to 2 is set back by 0.4 *
        // 0.75 and drawn at 1.7.
        object.local_.position -= entry.stepMove * rewind;
        object.local_.rotation = lerp(kNoRotation, inverted(entry.stepTurn), rewind) * entry.savedRotation;
        object.poseChanged(SceneObject::Change::DrawnOnly);
    }
}

void PoseSmoother::restorePoses() {
    for (Smoothed& entry : smoothed) {
        if (!std::exchange(entry.displaced, false) || !entry.object) continue;
        SceneObject& object = *entry.object;
        object.local_.position = entry.savedPosition;
        object.local_.rotation = entry.savedRotation;
        object.poseChanged(SceneObject::Change::DrawnOnly);
    }
}

}  // namespace adeda

// A ragdoll is a figure whose bones carry jointed bodies. Held, they follow the animation and touch nothing;
// loose, they fall and drag the bones along.
#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::ragdoll {

struct Limb {
    Vec3 reach;  ///< from the bone's joint to its far end, along one of its axes
    float radius = 0.07f;
    float mass = 4;
    float swingLimit = 60;  ///< degrees
};

/// Gives a bone a held body, jointed to that of its nearest ancestor with one, up to `root`.
void addLimb(SceneObject& root, SceneObject& bone, const Limb& limb);

// These act on every body and collider at or below `root`.

void setLoose(SceneObject& root, bool loose);
void launch(SceneObject& root, Vec3 velocity);

}  // namespace adeda::ragdoll

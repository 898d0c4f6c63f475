#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace adeda {

/// The bones that a set of clips moves, with a working pose to mix the clips in.
class Skeleton {
public:
    /// Finds the bones by name at or below `root` and takes their present poses as the rest pose.
    void bind(SceneObject& root, const std::vector<Ref<AnimationClip>>& clips);

    /// Takes in a bone that the clips may not move, so that it too starts each frame from rest.
    void include(SceneObject& object) { boneOf(object); }

    void startFromRest();
    /// Moves the working pose towards that of a clip, given by its place in the bound list.
    void blendIn(int clip, float time, float weight);
    /// Adds a clip's departure from the rest pose.
    void addOn(int clip, float time, float weight);
    void applyToBones() const;

private:
    struct Bone {
        Handle<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 position;
        Quat rotation;
        std::vector<const AnimationClip::Track*>
            tracks;  ///< by clip; null where a clip leaves the bone alone
    };

    Bone& boneOf(SceneObject& object);

    std::vector<Ref<AnimationClip>> clips_;
    std::vector<Bone> bones_;
};

}  // namespace adeda

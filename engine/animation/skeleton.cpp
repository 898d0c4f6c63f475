/*
 * Mixes animation clips into a working pose kept beside the scene objects, which change only when
 * applyToBones writes it out. bind comes first, since it sizes the track lists that the other
 * calls index by clip. A pose is then made by startFromRest, any blendIn and addOn calls, whose
 * order matters, and applyToBones.
 */
#include "engine/animation/skeleton.h"

#include "engine/base/log.h"

namespace adeda {

void Skeleton::bind(SceneObject& root, const std::vector<Ref<AnimationClip>>& clips) {
    clips_ = clips;
    bones_.clear();
    for (std::size_t clip = 0; clip < clips.size(); ++clip) {
        // A null clip still uses up its index, so the others keep the places the caller knows them
        // by.
        if (!clips[clip]) continue;
        for (const AnimationClip::Track& track : clips[clip]->tracks) {
            const Handle<SceneObject> object = track.bone.empty() ? root : root.findDescendant(track.bone);
            if (!object) {
                log::warning("Clip {} moves {}, which {} lacks", clips[clip]->name, track.bone, root.path());
                continue;
            }
            // The pointer leads into the clip's own track list, which the Ref in clips_ keeps
            // alive.
            boneOf(*object).tracks[clip] = &track;
        }
    }
}

Skeleton::Bone& Skeleton::boneOf(SceneObject& object) {
    // An object met again keeps its first entry, so several clips share one rest pose.
    const auto known = std::ranges::find(bones_, Handle<SceneObject>(object), &Bone::object);
    if (known != bones_.end()) return *known;
    Bone& bone = bones_.emplace_back(Bone{object, object.localPosition(), object.localRotation()});
    bone.tracks.resize(clips_.size());
    return bone;
}

void Skeleton::startFromRest() {
    for (Bone& bone : bones_) {
        bone.position = bone.restPosition;
        bone.rotation = bone.restRotation;
    }
}

void Skeleton::blendIn(int clip, float time, float weight) {
    const float phase = clips_[clip]->phaseAt(time);
    for (Bone& bone : bones_) {
        const AnimationClip::Track* track = bone.tracks[clip];
        const Vec3 position = track ? track->positionAt(phase, bone.restPosition) : bone.restPosition;
        const Quat rotation = track ? track->rotationAt(phase, bone.restRotation) : bone.restRotation;
        // Later blends cover earlier ones: A at weight 1, then B at 0.25, leaves three quarters of
        // A. A bone without a track is drawn towards rest by the same weight.
        bone.position = lerp(bone.position, position, weight);
        bone.rotation = lerp(bone.rotation, rotation, weight);
    }
}

void Skeleton::addOn(int clip, float time, float weight) {
    const float phase = clips_[clip]->phaseAt(time);
    for (Bone& bone : bones_) {
        const AnimationClip::Track* track = bone.tracks[clip];
        if (!track) continue;
        // The turn from rest to the clip's pose, in the bone's own frame: rest * departure gives
        // that pose, so weight 1 on a resting bone reproduces the clip.
        const Quat departure = inverted(bone.restRotation) * track->rotationAt(phase, bone.restRotation);
        bone.position += (track->positionAt(phase, bone.restPosition) - bone.restPosition) * weight;
        bone.rotation *= lerp(kNoRotation, departure, weight);
    }
}

void Skeleton::applyToBones() const {
    for (const Bone& bone : bones_) {
        if (bone.object) bone.object->setLocalPose(bone.position, bone.rotation);
    }
}

}  // namespace adeda

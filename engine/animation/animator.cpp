/*
 * Poses a figure in two passes. pose() adds clips onto the rest pose, weighted by the parameters;
 * then listeners on the object and its ancestors set goals, and reach() bends the limbs that have
 * one. The order matters: reaching starts from the posed bones, and old goals are cleared just
 * before the listeners run. `limbs` and `targets_` share Goal as their index, while `influences`
 * and `weights_` run in parallel.
 */
#include "engine/animation/animator.h"

namespace adeda {

ADEDA_COMPONENT(Animator);

namespace {

constexpr int kBonesInALimb = 3;

/// Turns a bone about its own joint until its child lies towards `point`.
void swing(SceneObject& bone, const SceneObject& child, Vec3 point) {
    bone.setRotation(fromToRotation(child.position() - bone.position(), point - bone.position()) *
                     bone.rotation());
}

/// Where the joint between two bones lies when they span from `root` towards `goal`.
Vec3 jointBetween(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    constexpr float kSlack = 0.001f;  // m: a limb never locks fully straight or folded
    const Vec3 along = normalized(goal - root);
    const float span = clamp(distance(root, goal), std::abs(upperLength - lowerLength) + kSlack,
                             upperLength + lowerLength - kSlack);
    // The law of cosines gives how far along the line the joint lies, then how far off it. Two
    // bones of 0.3 spanning 0.36 give 0.18 forward and 0.24 outward. The max keeps rounding from
    // putting a negative number under the root.
    const float forward = (square(span) + square(upperLength) - square(lowerLength)) / (2 * span);
    const float outward = std::sqrt(std::max(square(upperLength) - square(forward), 0.0f));
    return root + along * forward + normalized(projectOnPlane(bend, along)) * outward;
}

}  // namespace

void Animator::onCreate() {
    std::vector<Ref<AnimationClip>> clips;
    clips.reserve(influences.size());
    // Empty clips are passed on too, so that a clip's index stays that of its influence.
    for (const Influence& influence : influences) clips.push_back(influence.clip);
    skeleton_.bind(object(), clips);
    for (const Limb& limb : limbs) {
        Handle<SceneObject> bone = limb.tip;
        // Reaching turns these bones, so the skeleton includes them whether or not a clip moves
        // them.
        for (int i = 0; bone && i < kBonesInALimb; ++i, bone = bone->parent()) skeleton_.include(*bone);
    }
    // pose() counts by this size, so `influences` must not shrink afterwards.
    weights_.assign(influences.size(), 0);
}

void Animator::setFloat(std::string_view name, float value) {
    auto entry = parameters_.find(name);
    if (entry == parameters_.end()) entry = parameters_.emplace(name, value).first;
    entry->second = value;
}

float Animator::parameter(std::string_view name) const {
    const auto entry = parameters_.find(name);
    return entry == parameters_.end() ? 0 : entry->second;
}

void Animator::setGoalWeights(Goal goal, float positionWeight, float rotationWeight) {
    Target& target = targets_[static_cast<std::size_t>(goal)];
    target.positionWeight = clamp01(positionWeight);
    target.rotationWeight = clamp01(rotationWeight);
}

void Animator::setGoal(Goal goal, Vec3 position, Quat rotation) {
    Target& target = targets_[static_cast<std::size_t>(goal)];
    target.isSet = true;
    target.position = position;
    target.rotation = rotation;
}

void Animator::animate(float seconds) {
    pose(seconds);
    targets_ = {};
    // A listener may destroy the object it sits on, so the handle is tested again before its
    // parent is read.
    for (Handle<SceneObject> holder = object(); holder; holder = holder ? holder->parent() : nullptr) {
        holder->forEach<GoalListener>([this](GoalListener& listener) { listener.onAnimatorGoals(*this); });
    }
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        if (targets_[i].isSet && limbs[i].tip) reach(limbs[i], targets_[i]);
    }
}

void Animator::pose(float seconds) {
    time_ += seconds;
    skeleton_.startFromRest();
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        const Influence& influence = influences[i];
        const float wanted = inverseLerp(influence.from, influence.to, parameter(influence.parameter));
        // Closes a share of the gap each frame: from 0 to 4 with the parameter at 1, the aim is
        // 0.25, and 0.025 s at an easing of 8 goes a fifth of the way, from 0 to 0.05.
        weights_[i] = influence.parameter.empty() ? 1 : lerp(weights_[i], wanted, easing * seconds);
        if (influence.clip) skeleton_.addOn(static_cast<int>(i), time_, weights_[i]);
    }
    skeleton_.applyToBones();
}

void Animator::reach(const Limb& limb, const Target& target) const {
    SceneObject& tip = *limb.tip;
    SceneObject& lower = *tip.parent();
    SceneObject& upper = *lower.parent();
    if (target.positionWeight > 0) {
        // A weight of 0.5 aims halfway between the posed tip and the target.
        const Vec3 goal = lerp(tip.position(), target.position, target.positionWeight);
        const Vec3 joint =
            jointBetween(upper.position(), goal, distance(upper.position(), lower.position()),
                         distance(lower.position(), tip.position()), object().directionToWorld(limb.bend));
        // The upper bone goes first: it carries the lower bone and the tip along, and the second
        // swing reads their new positions.
        swing(upper, lower, joint);
        swing(lower, tip, goal);
    }
    // Comes last, because the swings turn the tip as well.
    tip.setRotation(slerp(tip.rotation(), target.rotation, target.rotationWeight));
}

}  // namespace adeda

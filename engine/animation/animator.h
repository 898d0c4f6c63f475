#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/skeleton.h"

namespace adeda {

class Animator;

/// Mixed into a component on the animator's object or above it. Called each frame between the posing and
/// the reaching: the time to set goals, which last for that frame only.
class GoalListener {
public:
    virtual void onAnimatorGoals(Animator& animator) = 0;

protected:
    ~GoalListener() = default;
};

/// Poses a figure from parameters, then bends its limbs to reach goals.
class Animator : public Animated {
public:
    enum class Goal { LeftHand, RightHand, LeftFoot, RightFoot };

    /// A clip added to the rest pose as a parameter goes from `from` to `to`. A bool reads as 0 or 1.
    struct Influence {
        Ref<AnimationClip> clip;
        std::string parameter;  ///< empty: always in full
        float from = 0;
        float to = 1;
        void storedFields(Fields& f) { f(clip, parameter, from, to); }
    };

    /// The two bones above `tip` bend, with the joint between them pointing along `bend` (figure space).
    struct Limb {
        Handle<SceneObject> tip;
        Vec3 bend = kForward;
        void storedFields(Fields& f) { f(tip, bend); }
    };

    std::vector<Influence> influences;
    std::array<Limb, 4> limbs;  ///< by Goal
    float easing = 8;           ///< per second, of the influences' weights

    void setFloat(std::string_view name, float value);
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    /// 0 for a parameter that was never set.
    float parameter(std::string_view name) const;

    /// Weights are clamped to 0..1. Position and rotation are in world space; a goal without them is ignored.
    void setGoalWeights(Goal goal, float positionWeight, float rotationWeight);
    void setGoal(Goal goal, Vec3 position, Quat rotation);

    void storedFields(Fields& f) override { f(influences, limbs, easing); }
    void onCreate() override;
    void animate(float seconds) override;

private:
    struct Target {
        bool isSet = false;
        Vec3 position;
        Quat rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    void pose(float seconds);
    void reach(const Limb& limb, const Target& target) const;

    Skeleton skeleton_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<float> weights_;
    std::array<Target, 4> targets_;
    float time_ = 0;
};

}  // namespace adeda

// The one body that all people share: its bones, its poses, and the means to clothe and animate it.
#pragma once

#include <array>
#include <functional>

#include "content/kit/kit.h"
#include "engine/animation/animation_clip.h"

namespace adeda {
class SkinnedMeshRenderer;
}

namespace adeda::content {

// A limb's three bones follow one another, and the right limb follows the left.
enum Bone {
    kHips,
    kChest,
    kHead,
    kLeftUpperArm,
    kLeftForearm,
    kLeftHand,
    kRightUpperArm,
    kRightForearm,
    kRightHand,
    kLeftThigh,
    kLeftShin,
    kLeftFoot,
    kRightThigh,
    kRightShin,
    kRightFoot,
    kBoneCount
};

// Standing with arms hanging, which is how figures are modelled.
namespace build {
inline constexpr float kHipHeight = 0.88f;
inline constexpr float kWaist = 0.08f;  // above the hips
inline constexpr float kTorso = 0.44f;  // waist to neck
inline constexpr float kUpperArm = 0.28f;
inline constexpr float kForearm = 0.27f;
inline constexpr float kThigh = 0.4f;
inline constexpr float kShin = 0.4f;
inline constexpr float kHeadRadius = 0.19f;          // big, as toys' heads are
inline constexpr Vec3 kHeadCentre{0, 0.19f, 0.01f};  // from the neck
}  // namespace build

// Degrees away from standing straight.
struct Pose {
    struct Limb {
        float forward = 0;
        float outward = 0;
        float bend = 0;  // of the elbow or knee
        float tip = 0;   // the hand or foot, drooping
    };
    Vec3 shift;  // of the hips, in metres
    Vec3 hips;   // pitch (forward), yaw, roll
    Vec3 chest;
    Vec3 head;
    Limb leftArm;
    Limb rightArm;
    Limb leftLeg;
    Limb rightLeg;
};

// Eases through poses given at phases from 0 to 1.
Pose throughPoses(float phase, const std::vector<std::pair<float, Pose>>& keys);
// A sine that makes `laps` whole turns as the phase goes from 0 to 1.
float wave(float phase, int laps = 1, float lag = 0);
Ref<AnimationClip> makeClip(const std::string& name, float seconds, bool loops,
                            const std::function<Pose(float phase)>& pose);

// What each bone wears, modelled about that bone's joint.
class Costume {
public:
    void wear(Bone bone, const Shape& shape) { parts_[bone] += shape; }
    // On a right limb's bone, and mirrored on the left's.
    void wearOnBoth(Bone right, const Shape& shape);
    Ref<Mesh> skinnedMesh(const std::string& name) const;

private:
    std::array<Shape, kBoneCount> parts_;
};

// Plain body parts to paint. A limb hangs from its joint, rounded there so that it bends without a gap.
Shape limbShape(float length, float topRadius, float bottomRadius);
Shape torsoShape(float waistWidth, float shoulderWidth);
Shape pelvisShape();
Shape headShape();
Shape handShape();
Shape shoeShape();

struct Figure {
    std::array<Handle<SceneObject>, kBoneCount> bones;
    Handle<SkinnedMeshRenderer> skin;

    void strike(const Pose& pose) const;
};

// Hangs bones and a skin under `owner`, standing on its origin.
Figure addFigure(Handle<SceneObject> owner, Ref<Mesh> mesh, Ref<Material> material);

}  // namespace adeda::content

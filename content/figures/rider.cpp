/*
 * Builds a motorbike's rider: a clothed figure on the saddle with a ragdoll, an Animator, a crash
 * sound and goals for its hands and feet. addRider makes the figure first, strikes the seated pose
 * on it, and then hands its bones to the ragdoll and the Animator. BikeAnimation comes last and
 * ties the bike, the hips, the sound, the probe and the goals together. The seated pose is also
 * the base of each of the Animator's clips, which change only parts of it. Colours, lean, saddle
 * and grips come from the BikeModel.
 */
#include "content/figures/figure.h"
#include "content/figures/figures.h"
#include "content/sound/sounds.h"
#include "content/vehicles/models/vehicle_model.h"
#include "core/layers.h"
#include "engine/animation/ragdoll.h"
#include "engine/audio/audio_source.h"
#include "vehicles/bike/bike_animation.h"

namespace adeda::content {

using namespace palette;
using namespace build;

namespace {

Ref<Mesh> riderMesh(const BikeModel& bike) {
    const Color leather = bike.suit.withAlpha(0.25f), black = kInk.withAlpha(0.25f),
                trousers = darker(leather, 0.55f);
    const Shape helmet = headShape().painted(bike.helmet);
    const Shape jacket = torsoShape(0.33f, 0.44f).painted(leather).shaded(0.25f);
    Costume costume;
    // The stripe is a slice of the helmet 0.07 m wide, blown up by 5 mm so that it does not lie in
    // the same surface and flicker. It turns navy on a white helmet, where white would not show.
    costume.wear(kHead,
                 helmet +
                     helmet.decal(roundedRectangle({0, 0.2f}, {0.3f, 0.13f}, 0.04f, 1), Side::front, 0.012f)
                         .painted(kInk) +
                     helmet.clipped(Axis::x, -0.035f, 0.035f)
                         .inflated(0.005f)
                         .painted(bike.helmet == palette::kWhite ? kNavy : palette::kWhite));
    costume.wear(kChest, jacket + jacket.decal(polygon(star({0, 0}, 0.11f, 0.05f)).painted(bike.helmet),
                                               Side::back, {0, 0.25f}));
    costume.wear(kHips, pelvisShape().painted(trousers));
    costume.wearOnBoth(
        kRightUpperArm,
        limbShape(kUpperArm, 0.08f, 0.062f).painted(leather).banded(Axis::y, -0.14f, -0.08f, bike.helmet));
    costume.wearOnBoth(kRightForearm, limbShape(kForearm, 0.062f, 0.048f).painted(leather));
    costume.wearOnBoth(kRightHand, handShape().painted(black));
    costume.wearOnBoth(kRightThigh, limbShape(kThigh, 0.1f, 0.08f).painted(trousers));
    // The shin is 0.4 long, so the lower bound of -1 just means down to the end. The black part
    // reads as a boot that stops 0.18 m below the knee.
    costume.wearOnBoth(kRightShin,
                       limbShape(kShin, 0.08f, 0.062f).painted(trousers).banded(Axis::y, -1, -0.18f, black));
    costume.wearOnBoth(kRightFoot, shoeShape().painted(black));
    return costume.skinnedMesh("rider");
}

// At a standstill, with the left foot down. The hands and the right foot go where their goals are.
Pose seated(const BikeModel& bike) {
    // The chest hangs from the hips and inherits their pitch, so the lean is shared out between
    // them and not given twice. A lean of 20 gives hips 7 and chest 13, and the head's -16 leaves
    // it pitched forward by just 4.
    const float lean = bike.riderLean, hips = lean * 0.35f;
    // The legs add the hips' pitch to cancel what they inherit from the pelvis. The lower the
    // saddle, the more the left leg folds to keep its foot on the ground: at a saddle height of
    // 0.83 the thigh gains 15 degrees and the knee 22.
    return {.shift = {0, -kHipHeight, 0},
            .hips = {hips, 0, 0},
            .chest = {lean - hips, 0, 0},
            .head = {-lean * 0.8f, 0, 0},
            .leftArm = {60 + lean * 0.5f, 12, 25},
            .rightArm = {60 + lean * 0.5f, 12, 25},
            .leftLeg = {hips + 14 + 150 * (0.93f - bike.saddle.y), 22, 14 + 220 * (0.93f - bike.saddle.y), 0},
            .rightLeg = {hips + 65, 18, 90, 0}};
}

std::vector<Animator::Influence> influences(const Pose& rest) {
    // Each clip is the rest pose with one change applied afresh at every key, so changes never
    // pile up from key to key. Holding the change by reference is enough, because makeClip has
    // done all its sampling by the time it returns.
    const auto variant = [&](const std::string& name, const std::function<void(Pose&, float phase)>& change) {
        return makeClip(name, 3, true, [&](float phase) {
            Pose pose = rest;
            change(pose, phase);
            return pose;
        });
    };
    const auto hangOff = [](float side) {
        // The side is captured by value, because this function outlives the call that made it.
        return [side](Pose& pose, float) {
            pose.shift.x += 0.09f * side;
            pose.chest.z -= 14 * side;
            // The roll of 16 undoes the chest's 14, so the head stays about level while the body
            // leans.
            pose.head += Vec3(0, 16 * side, 16 * side);
        };
    };
    const auto lookAbout = [](Pose& pose, float phase) {
        pose.chest.x += 1.5f * wave(phase);
        pose.head.y += 14 * wave(phase);
    };
    const auto tuckIn = [](Pose& pose, float) {
        pose.chest.x += 16;
        // Takes back most of the chest's extra 16, so the rider still looks ahead when crouched.
        pose.head.x -= 14;
    };
    const auto lookBack = [](Pose& pose, float) {
        pose.chest.y -= 25;
        // Together with the chest's 25 the head turns 85 degrees.
        pose.head.y -= 60;
        pose.leftArm = {10, 30, 30};
        // The left leg is the one that stands on the ground, so copying it puts both feet down.
        pose.rightLeg = pose.leftLeg;
    };
    const auto standUp = [](Pose& pose, float) {
        pose.shift += Vec3(0, 0.16f, 0.08f);
        pose.chest.x += 8;
    };
    // "speed" is in km/h; "right" is the steering angle, negated.
    constexpr float kFullLean = 6;
    // The two hangs must stay mirrored: the same start at 0, and ends of opposite sign to match
    // the sides given to hangOff.
    return {{variant("look_about", lookAbout), "speed", 10, 0},
            {variant("tuck_in", tuckIn), "speed", 40, 140},
            {variant("look_back", lookBack), "speed", 0, -3},
            {variant("hang_left", hangOff(-1)), "right", 0, kFullLean},
            {variant("hang_right", hangOff(1)), "right", 0, -kFullLean},
            {variant("stand_up", standUp), "grounded", 1, 0}};
}

// Must be given the same rest pose that the figure has struck, or the clips would pull the rider
// out of its seat.
void addAnimator(SceneObject& rider, const Figure& figure, const Pose& rest) {
    rider.add<Animator>([&](Animator& animator) {
        animator.influences = influences(rest);
        animator.limbs = {{{figure.bones[kLeftHand], {-1, -0.8f, -0.3f}},
                           {figure.bones[kRightHand], {1, -0.8f, -0.3f}},
                           {figure.bones[kLeftFoot], {-0.45f, 0.4f, 1}},
                           {figure.bones[kRightFoot], {0.45f, 0.4f, 1}}}};
    });
}

void addRagdoll(const Figure& figure) {
    const auto limb = [&](Bone bone, const ragdoll::Limb& shape) {
        ragdoll::addLimb(*figure.bones[kHips], *figure.bones[bone], shape);
    };
    // Added from the hips outwards, so a bone's parent comes before it.
    limb(kHips, {{0, -0.1f, 0}, 0.14f, 12});
    limb(kChest, {{0, kTorso, 0}, 0.15f, 18, 35});
    limb(kHead, {{0, 2 * kHeadRadius, 0}, kHeadRadius * 0.95f, 5, 40});
    for (const Bone bone : {kLeftUpperArm, kRightUpperArm}) limb(bone, {{0, -kUpperArm, 0}, 0.065f, 3, 90});
    // Hands and feet get no limb of their own. The forearm runs 0.1 m past the wrist to cover the
    // hand, and the shin 0.08 m past the ankle, which is as far as the sole.
    for (const Bone bone : {kLeftForearm, kRightForearm})
        limb(bone, {{0, -kForearm - 0.1f, 0}, 0.06f, 2.5f, 50});
    for (const Bone bone : {kLeftThigh, kRightThigh}) limb(bone, {{0, -kThigh, 0}, 0.085f, 7, 65});
    for (const Bone bone : {kLeftShin, kRightShin}) limb(bone, {{0, -kShin - 0.08f, 0}, 0.075f, 5, 55});
    // Done last, so that it also takes in whatever was put under the hips above. The skin hangs
    // from the rider and not from the hips, so its layer stays as it was.
    figure.bones[kHips]->setLayerOfTree(layers::kDebris);
}

void addGrips(BikeAnimation& rider, Handle<SceneObject> bike, Handle<SceneObject> handlebar,
              const Grip& grip) {
    const auto hand = [&](const std::string& name, float side) {
        // The model gives the right grip, and a side of -1 mirrors it: x = 0.3 becomes -0.3. The
        // offset is added after that and has no x, so it is the same for both hands.
        const Vec3 wrist = grip.hand * Vec3(side, 1, 1) + Vec3(0, 0.02f, -0.05f);
        const Handle<SceneObject> goal = bike->addChild(name, wrist, fromEuler(-70, 0, 0));
        // The goal is placed in the bike's space first and only then hung on the handlebar, so
        // that the hands follow the steering. Without a handlebar it stays on the bike.
        if (handlebar) goal->setParent(handlebar);
        return goal;
    };
    rider.ikActive = true;
    rider.rightHandObj = hand("grip_right", 1);
    rider.leftHandObj = hand("grip_left", -1);
    // The footrests hang on the bike itself, as they do not turn with the steering.
    rider.rightFootObj = bike->addChild("footrest_right", grip.foot + Vec3(0, 0.03f, -0.05f));
    rider.leftFootObj = bike->addChild("footrest_left", grip.foot * Vec3(-1, 1, 1) + Vec3(0, 0.03f, -0.05f));
}

}  // namespace

Handle<SceneObject> addRider(Handle<SceneObject> bike, Handle<SceneObject> handlebar,
                             const VehicleModel& model) {
    requireRule(model.bike.has_value(), model.name, "only a motorbike takes a rider");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): requireRule throws without one
    const BikeModel& bikeModel = *model.bike;
    // The rider's origin is the saddle, and the shift in the seated pose brings the hips down onto
    // it.
    const Handle<SceneObject> object = bike->addChild("rider", bikeModel.saddle);
    const Figure figure = addFigure(object, riderMesh(bikeModel), materials::glossy());
    const Pose rest = seated(bikeModel);
    // Comes after addFigure has bound the skin to the unposed bones, and before the ragdoll and
    // the Animator are added, so both are set up on a seated figure.
    figure.strike(rest);
    addRagdoll(figure);
    addAnimator(*object, figure, rest);

    // High enough that ramps and loops pass under it.
    const Vec3 probe(0, 0.85f, model.hull.max.z + 0.1f);
    const auto thud = object->add<AudioSource>([](AudioSource& source) {
        source.clip = soundClip(Sound::Ouch);
        source.positional = true;
    });
    // The probe and the goals become children of the bike and not of the rider, so they stay with
    // the bike wherever the rider's body goes.
    object->add<BikeAnimation>([&](BikeAnimation& rider) {
        rider.myBike = bike;
        rider.player = object;
        rider.playerRoot = figure.bones[kHips];
        rider.eventPoint = bike->addChild("crash_probe", probe);
        rider.crashSound = thud;
        rider.RestTime = 3;
        addGrips(rider, bike, handlebar, model.bike->grip);
    });
    return object;
}

}  // namespace adeda::content

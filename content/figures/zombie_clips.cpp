/*
 * Defines the zombie's movements as functions that turn a time t, running from 0 to 1 over a clip,
 * into a pose. Looping moves are sums of waves with whole numbers of cycles, or key poses whose
 * first and last are the same, so that they close without a jump. The hit reactions start from
 * zombieSlouch(), the pose that idle also sways around. zombieClips() gives the functions their
 * names, lengths and looping.
 */
#include "content/figures/zombie_clips.h"

namespace adeda::content {
namespace {

// The sways are added to the slouch, so a change to zombieSlouch() carries over into this clip.
// Differing lags keep chest, head and arms from moving in step.
Pose idle(float t) {
    Pose pose = zombieSlouch();
    pose.shift.x = 0.03f * wave(t);
    pose.chest += Vec3(3 * wave(t, 2), 8 * wave(t), 5 * wave(t, 1, 0.1f));
    pose.head += Vec3(0, 20 * wave(t, 1, 0.2f), 10 * wave(t, 1, 0.3f));
    pose.leftArm.forward += 7 * wave(t, 2, 0.2f);
    pose.rightArm.forward += 7 * wave(t, 2, 0.5f);
    return pose;
}

// The knee folds while the leg swings forward, and is straight while it bears the weight.
Pose::Limb stride(float t, float lag, float reach) {
    // The first number is the hip's swing about 6 degrees and the third is the knee. Cutting the
    // wave off at zero leaves the knee at 8 for the weight-bearing half and lets it fold up to 58
    // when the wave reaches 1.
    return {6 + reach * wave(t, 1, lag), 3, 8 + 50 * std::max(wave(t, 1, lag - 0.22f), 0.f), 0};
}

Pose walk(float t) {
    // The body bobs with two cycles per stride, one for each step, and the chest turns against the
    // hips. The legs run the same stride half a cycle apart.
    return {.shift = {0, -0.05f - 0.035f * wave(t, 2, 0.125f), 0},
            .hips = {0, 8 * wave(t), 4 * wave(t, 1, 0.25f)},
            .chest = {10, -10 * wave(t), -7 * wave(t, 1, 0.3f)},
            .head = {-6 + 5 * wave(t, 2), 0, 12},
            .leftArm = {96 + 7 * wave(t, 2), 4, 8, 45},
            .rightArm = {88 + 7 * wave(t, 2, 0.2f), 4, 12, 55},
            .leftLeg = stride(t, 0, 34),
            .rightLeg = stride(t, 0.5f, 34)};
}

// One leg steps, the other is dragged along.
Pose shamble(float t) {
    // The right leg swings against the left one with its knee held at 12: at wave = 1 it trails at
    // -32, and at wave = -1 it comes forward no further than 8.
    return {.shift = {0.04f * wave(t), -0.08f + 0.04f * wave(t, 1, 0.6f), 0},
            .hips = {4, 16 * wave(t), 8 * wave(t, 1, 0.1f)},
            .chest = {20 + 7 * wave(t), -14, 14},
            .head = {-18, 10, -26 + 9 * wave(t, 1, 0.3f)},
            .leftArm = {24 + 22 * wave(t, 1, 0.6f), 16, 5, 0},
            .rightArm = {112 + 10 * wave(t), 8, 14, 50},
            .leftLeg = stride(t, 0, 40),
            .rightLeg = {-12 - 20 * wave(t), 12, 12, 35}};
}

Pose hammerBlow(float t) {
    const Pose raised{.chest = {-18, 0, 0},
                      .head = {-16, 0, 0},
                      .leftArm = {165, 16, 40},
                      .rightArm = {165, 16, 40},
                      .leftLeg = {14, 6, 10},
                      .rightLeg = {-10, 6, 8}};
    const Pose struck{.shift = {0, -0.1f, 0.12f},
                      .hips = {12, 0, 0},
                      .chest = {36, 0, 0},
                      .head = {-24, 0, 0},
                      .leftArm = {100, -6, 8},
                      .rightArm = {100, -6, 8},
                      .leftLeg = {44, 6, 44},
                      .rightLeg = {-4, 6, 22}};
    // The loop begins and ends on the blow. At 1.16 s a cycle, the arms rest for about 0.17 s,
    // rise for 0.73 s and come down in 0.26 s.
    return throughPoses(t, {{0, struck}, {0.15f, struck}, {0.78f, raised}, {1, struck}});
}

Pose swipes(float t) {
    // The forearm follows the upper arm by a fifth of a cycle, like a whip. The two arms use lags
    // half a cycle apart, so one strikes while the other draws back.
    const auto claw = [&](float lag) {
        return Pose::Limb{100 + 45 * wave(t, 1, lag), 18 + 22 * wave(t, 1, lag),
                          35 + 25 * wave(t, 1, lag - 0.2f), 35};
    };
    return {.shift = {0, -0.06f, 0.05f * wave(t, 2)},
            .chest = {16, 32 * wave(t, 1, 0.5f), 6 * wave(t)},
            .head = {-12, 20 * wave(t), 0},
            .leftArm = claw(0),
            .rightArm = claw(0.5f),
            .leftLeg = {28, 8, 32},
            .rightLeg = {-2, 8, 22}};
}

Pose flinch(float t) {
    const Pose rocked{.shift = {0, -0.06f, -0.16f},
                      .hips = {-10, 0, 0},
                      .chest = {-24, 14, 0},
                      .head = {-30, 0, 10},
                      .leftArm = {70, 50, 40},
                      .rightArm = {50, 60, 30},
                      .leftLeg = {30, 6, 20},
                      .rightLeg = {-12, 6, 30}};
    // Rocked back by 0.35, held until 0.6, then back to the slouch, where Idle can take over.
    return throughPoses(t, {{0, zombieSlouch()}, {0.35f, rocked}, {0.6f, rocked}, {1, zombieSlouch()}});
}

// Lying on the back: the hips tip by -90 and drop from their standing height to 0.15 above the
// ground. Both knockedOut() and Last_Frame end here, so the two stay matched.
Pose flatOut() {
    return {.shift = {0, 0.15f - build::kHipHeight, -0.9f},
            .hips = {-90, 0, 0},
            .head = {12, 30, 0},
            .leftArm = {-4, 110, 10},
            .rightArm = {-4, 65, 15},
            .leftLeg = {-2, 20, 4},
            .rightLeg = {24, 14, 52}};
}

// Thrown into the air, down on its back, and the legs come after.
Pose knockedOut(float t) {
    const Pose flying{.shift = {0, 0.55f, -0.5f},
                      .hips = {-70, 0, 0},
                      .chest = {14, 0, 0},
                      .head = {20, 0, 0},
                      .leftArm = {110, 50, 20},
                      .rightArm = {120, 40, 30},
                      .leftLeg = {50, 14, 30},
                      .rightLeg = {24, 14, 50}};
    // Starts as a copy of the final pose, so the body already lies where it will stay; from 0.6 to
    // 1 the raised legs and arms sink to the ground.
    Pose landing = flatOut();
    landing.leftLeg = {80, 16, 10};
    landing.rightLeg = {65, 16, 20};
    landing.leftArm.forward = landing.rightArm.forward = 40;
    return throughPoses(
        t, {{0, zombieSlouch()}, {0.25f, flying}, {0.5f, landing}, {0.6f, landing}, {1, flatOut()}});
}

}  // namespace

Pose zombieSlouch() {
    return {.shift = {0, -0.03f, 0},
            .chest = {16, 0, 4},
            .head = {-4, 0, -12},
            .leftArm = {24, 8, 14, 10},
            .rightArm = {38, 6, 36, 40},
            .leftLeg = {14, 5, 22, -8},
            .rightLeg = {6, 6, 20, -12}};
}

std::vector<Ref<AnimationClip>> zombieClips() {
    constexpr float kBetweenBlows = 1.16f;  // s
    // Clips are picked by these names, and turnIntoZombie starts with "Idle". The flag after the
    // length makes a clip loop.
    return {makeClip("Idle", 3.2f, true, idle),
            makeClip("Walk", 0.9f, true, walk),
            makeClip("Shamble", 0.8f, true, shamble),
            makeClip("Attack01", kBetweenBlows, true, hammerBlow),
            makeClip("Attack02", kBetweenBlows, true, swipes),
            makeClip("Hit_Light", 1.1f, false, flinch),
            makeClip("Hit_Win", 1.4f, false, knockedOut),
            makeClip("Last_Frame", 0.05f, false, [](float) { return flatOut(); })};
}

}  // namespace adeda::content

/*
 * Runs the mission giver's visibility, turning, clips and spoken lines from her ground distance to
 * the player. While things tick and no mission runs, Tick puts her mission forward through
 * MissionStarter. It then turns her and sorts the distance into a band, which decides both the
 * greeting and the clip. Greetings and bump complaints share one timer, so either can silence the
 * other for a while.
 */
#include "missions/c_start_player.h"

#include "core/state_manager.h"
#include "engine/animation/animation.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "missions/mission_manager.h"
#include "missions/mission_starter.h"
#include "ui/menus/switches.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CStartPlayer);

namespace {

constexpr float kAlwaysShownWithin = 10;  // m
constexpr float kNeverShownBeyond = 80;
// About 37 degrees to either side of the camera's forward axis.
constexpr float kViewCone = 0.8f;        // cosine
constexpr float kFirstClipDelay = 0.8f;  // s
constexpr double kSecondsBetweenLines = 5;
constexpr float kSoftestBump = 2;  // m/s
constexpr float kHardestBump = 4.4f;
constexpr float kFlinchFade = 0.5f;  // s
constexpr const char* kBandClips[] = {"female_talk1", "female_ahoy!!", "female_dance happy", "female_Idle"};
constexpr const char* kFlinchClip = "female_fright";

}  // namespace

void CStartPlayer::startUp() {
    CObject::startUp();
    capColl = get<CapsuleCollider>();
}

void CStartPlayer::stateChanged(bool currVal) {
    CObject::stateChanged(currVal);
    if (capColl) capColl->setEnabled(currVal);
    setShown(spinnyBit, currVal);
    if (!currVal) carInside = false;  // a trigger that is switched off reports no exit
}

bool CStartPlayer::publiclyVisible() const {
    return currentlyEnabled() && (!SMRenderer || SMRenderer->enabled());
}

Vec3 CStartPlayer::toPlayer() const {
    return flattened(Vec3{lastPlayerX, 0, lastPlayerZ} - object().position());
}

// The tests go from strongest to weakest: a running mission hides her even at arm's length, and
// within 10 m she shows wherever the camera looks. Only between 10 and 80 m does the view cone
// decide.
bool CStartPlayer::secondaryCheck() {
    if (!_thisTransform) return true;
    if (MissionManager::currentMission) return false;
    const float range = length(toPlayer());
    if (range < kAlwaysShownWithin) return true;
    const Handle<Camera> camera = CamEffects::currentCamera();
    if (range > kNeverShownBeyond || !camera) return false;
    const SceneObject& eye = camera->object();
    return dot(eye.forward(), normalized(object().position() - eye.position())) >= kViewCone;
}

void CStartPlayer::Tick() {
    CObject::Tick();
    if (!StateManager::shouldThingsTick()) return;
    if (!MissionManager::currentMission) MissionStarter::SetCurrent(this, myMission);
    turnToPlayer();

    const int band = distanceBand();
    const bool inSweetSpot = band <= 1;
    // maySpeak comes last because a yes restarts the shared timer; it must be asked only on the
    // step from band 2 or 3 into 0 or 1.
    if (!std::exchange(lastInSweetSpot, inSweetSpot) && inSweetSpot && maySpeak())
        MissionManager::notifyHello();

    stateChangeTimer += time::delta();
    // During the delay the short circuit leaves lastState alone, so the first band still counts as
    // a change afterwards and gets its clip.
    if (stateChangeTimer <= kFirstClipDelay || std::exchange(lastState, band) == band) return;
    anim = kBandClips[band];
    if (_animation) _animation->crossFade(anim);
}

void CStartPlayer::turnToPlayer() {
    const Vec3 direction = toPlayer();
    const float yaw = object().localEulerAngles().y;
    const float error = deltaAngle(yaw, std::atan2(direction.x, direction.z) * kRadToDeg);
    // The speed shrinks with the remaining error: at 90 degrees and a turnSpeed of 42 it is 90 /
    // 180 * 4 * 42 = 84 degrees a second, at 45 degrees half that.
    object().setLocalEulerAngles({0, yaw + error / 180 * 4 * time::delta() * turnSpeed, 0});
}

int CStartPlayer::distanceBand() const {
    const float range = length(toPlayer());
    if (range < _minDistance) return 0;
    // With the default 1.4 and 40 the middle is 20.7 m, so 10 m is band 1, 30 m band 2 and 50 m
    // band 3.
    if (range < (_minDistance + _maxDistance) / 2) return 1;
    return range < _maxDistance ? 2 : 3;
}

bool CStartPlayer::maySpeak() {
    if (MissionManager::currentMission || time::now() <= lastSoundTime + kSecondsBetweenLines) return false;
    lastSoundTime = time::now();
    return true;
}

void CStartPlayer::onTriggerEnter(Collider& other) {
    if (Motorcycle_Controller::getMCFromParent(other.object())) carInside = true;
}

void CStartPlayer::onTriggerExit(Collider& other) {
    if (Motorcycle_Controller::getMCFromParent(other.object())) carInside = false;
}

void CStartPlayer::onContactBegin(const Collision& collision) {
    const float speed = length(collision.relativeVelocity);
    if (!currentlyEnabled() || speed <= kSoftestBump || speed > kHardestBump) return;
    if (maySpeak()) MissionManager::notifyDamage();
    if (!_animation || anim == kFlinchClip) return;
    _animation->crossFadeQueued(kFlinchClip, kFlinchFade, Animation::Queue::PlayNow);
    // With lastState still -1 no band clip has started, so there is none to return to after the
    // flinch.
    if (lastState != -1) _animation->crossFadeQueued(anim, kFlinchFade, Animation::Queue::AfterOthers);
}

}  // namespace adeda

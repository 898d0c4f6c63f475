// What a zombie does in each physics step while it is shown.
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/motorcycle_controller.h"
#include "world/fence_collider.h"
#include "world/zombies/c_zombie.h"

namespace adeda {
namespace {

// Also how far checkGround lowers the zombie each time it finds no ground.
constexpr Vec3 kWalkingScanHeight{0, 0.4f, 0};
// Ten steps leave about 54% of the speed (0.94 to the tenth), but next to no spin.
constexpr float kSpeedKept = 0.94f, kSpinKept = 0.1f;   // per step
constexpr float kGroundCheckInterval = 0.2f;            // s
constexpr float kLostBelow = -4;                        // m
constexpr float kSettleRate = 2;                        // per second
constexpr float kCellMargin = 1;                        // m
constexpr float kShortestClip = 0.8f;                   // s
constexpr float kIdleFade = 1;                          // s
constexpr float kFencePush = 50, kVehiclePush = 10000;  // N, for one step

// A missing probe and a probe that touches nothing look the same to callers.
std::optional<WheelHit> feel(Handle<WheelCollider> probe) {
    return probe ? probe->groundHit() : std::nullopt;
}

}  // namespace

// The order matters: checkGround supplies the height and onGround that decide works with, and
// decide the flags for showChoice and attack.
void CZombie::Tick() {
    CObject::Tick();
    if (firstFrame) {
        firstFrame = false;
        // Runs while scanHeight is still the taller starting value. The position it finds is what
        // setKnockout falls back on until checkGround has a better one.
        placeOnGround(false);
        idealGroundPosition = object().position();
    }
    // The steps below use _body without testing it.
    if (isDown() || !Motorcycle_Controller::playerCar() || !_body) return;
    scanHeight = kWalkingScanHeight;
    dampen();
    turnToPlayer();
    checkGround();
    decide();
    showChoice();
    if (isAttacking) attack();
}

void CZombie::dampen() {
    if (_body->isKinematic()) return;
    _body->setVelocity(_body->velocity() * kSpeedKept);
    _body->setAngularVelocity(_body->angularVelocity() * kSpinKept);
}

void CZombie::turnToPlayer() {
    const Vec3 way = towardsPlayer();
    const float yaw = object().localEulerAngles().y;
    // The outer wrap picks the shorter way round: from yaw 170 to -170 the raw difference is -340,
    // which becomes 20.
    const float difference = fixAngle(fixAngle(std::atan2(way.x, way.z) * kRadToDeg) - fixAngle(yaw));
    // The turn slows as it lines up: with turnSpeed 42 it is 168 degrees per second when facing
    // away, 84 at a right angle. Pitch and roll are reset to zero.
    object().setLocalEulerAngles({0, yaw + difference / 180 * 4 * time::kPhysicsStep * turnSpeed, 0});
}

void CZombie::checkGround() {
    groundTimer += time::kPhysicsStep;
    // Between checks the last result stands, so onGround and lastGroundY can be some 0.2 s old.
    if (groundTimer > kGroundCheckInterval) {
        groundTimer = 0;
        const auto ground = feel(wheel_down);
        onGround = ground.has_value();
        lastGroundY = ground ? ground->point.y : -1;
        if (!ground) {
            const Vec3 lowered = object().position() - scanHeight;
            // At -3.8 m the next drop would give -4.2, below the limit, so it returns to _startPos
            // instead.
            object().setPosition(lowered.y < kLostBelow ? _startPos : lowered);
        }
    }
    const Vec3 position = object().position();
    if (onGround) {
        gotIdealGroundPosition = true;
        idealGroundPosition = {position.x, lastGroundY, position.z};
        // Closes the gap gradually: 0.1 m off, it moves at 0.2 m/s.
        _body->movePosition(position + kUp * ((lastGroundY - position.y) * time::kPhysicsStep * kSettleRate));
    } else if (!gotIdealGroundPosition) {
        // Follows the zombie only until ground is first found; after that, the last grounded
        // position is kept while it is in the air.
        idealGroundPosition = position;
    }
}

// Attacking wins over walking, and off the ground it does neither.
void CZombie::decide() {
    isWalking = isAttacking = false;
    if (!onGround) return;
    const float squaredDistance = lengthSquared(towardsPlayer());
    inSweetSpot = _minDistance < squaredDistance && squaredDistance < _maxDistance;
    inAttackSpot = squaredDistance <= _minDistance;

    // feelAhead has to come first in this test: it also refreshes bangingShit and bangObject,
    // which are needed when the player is in attack range too.
    const bool wouldWalk = feelAhead() && inSweetSpot;
    isAttacking = inAttackSpot || bangingShit || (wouldWalk && isAtCellEdge());
    isWalking = wouldWalk && !isAttacking;
    if (isWalking)
        _body->setPosition(_body->position() + object().forward() * (_walkSpeed * time::kPhysicsStep));
}

/// Notes what stands in the way, and tells whether the next step is on level ground.
bool CZombie::feelAhead() {
    // Relies on decide having just set both flags. When neither holds, the obstacle is cleared and
    // no step is allowed.
    const bool isNear = inSweetSpot || inAttackSpot;
    if (wheel_proj) wheel_proj->setEnabled(isNear);
    const auto obstacle = isNear ? feel(wheel_forwards) : std::nullopt;
    bangingShit = obstacle.has_value();
    // An obstacle without a collider still makes it attack, but gives attack() nothing to strike.
    bangObject = obstacle && obstacle->collider ? &obstacle->collider->object() : nullptr;
    bangPoint = obstacle ? obstacle->point : kZero;

    const auto nextStep = isNear ? feel(wheel_proj) : std::nullopt;
    // With ground at 3 m, a next step at 3.1 is allowed and one at 3.3 is not, whether up or down.
    return nextStep && std::abs(nextStep->point.y - lastGroundY) < _maxStep;
}

// The Y bounds limit z. With highBoundX at 100, a zombie at x = 98.9 facing +x looks ahead to
// 99.1, which is 0.9 m from the edge and so counts.
bool CZombie::isAtCellEdge() const {
    const Vec3 ahead = _body->position() + object().forward() * scanDistance;
    return std::min({std::abs(ahead.x - lowBoundX), std::abs(ahead.x - highBoundX),
                     std::abs(ahead.z - lowBoundY), std::abs(ahead.z - highBoundY)}) < kCellMargin;
}

void CZombie::showChoice() {
    const auto playEither = [this](const char* one, const char* other) {
        // Keeps a clip of the same pair rather than swapping it for its twin.
        if (anim == one || anim == other) return;
        anim = random::value() > 0.5f ? one : other;
        if (_animation) _animation->crossFade(anim);
    };
    stateChangeTimer += time::kPhysicsStep;
    // Returning before lastWalking and lastAttacking are updated means a change made during the
    // wait is still noticed afterwards, if it lasts.
    if (stateChangeTimer <= kShortestClip) return;
    if (isWalking != lastWalking || isAttacking != lastAttacking) {
        stateChangeTimer = 0;
        if (isWalking) {
            playEither("Walk", "Shamble");
        } else if (isAttacking) {
            playEither("Attack01", "Attack02");
        } else if (anim != "Idle") {
            anim = "Idle";
            if (_animation) _animation->crossFade(anim, kIdleFade);
        }
    }
    lastWalking = isWalking;
    lastAttacking = isAttacking;
}

void CZombie::attack() {
    // Counts only while attacking and isn't reset in between. Starting from 0.5, the first blow
    // falls after about 0.66 s of attacking, later ones about every 1.16 s.
    applyForceTimer += time::kPhysicsStep;
    if (applyForceTimer <= applyForceMax) return;
    applyForceTimer = 0;
    if (bangObject) strike(*bangObject);
}

// A victim that is neither fence nor vehicle only gets the groan.
void CZombie::strike(SceneObject& victim) {
    if (const Handle<AudioSource> groan = get<AudioSource>()) groan->play();
    const Vec3 forward = object().forward();

    if (const Handle<FenceCollider> fence = victim.get<FenceCollider>()) {
        fence->collisionEntered(nullptr);
        const Handle<Rigidbody> panel = victim.get<Rigidbody>();
        // Forces don't move a kinematic body. The test follows collisionEntered, so it sees the
        // state the fence is in after that call.
        if (panel && !panel->isKinematic()) panel->addForceAtPosition(forward * kFencePush, bangPoint);
    }
    if (const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(victim)) {
        const auto within = [](float reach) { return random::range(-reach, reach); };
        // Scatters the blows: up to 0.1 m sideways, and from 0.1 below to 0.48 above the contact
        // point, so mostly above it.
        const Vec3 point = bangPoint + Vec3{within(0.1f), random::range(-0.1f, 0.48f), within(0.1f)};
        const Vec3 direction = forward + Vec3{within(0.04f), within(0.04f), within(0.04f)};
        log::error("TODO: manually apply damage!");
        if (const Handle<Rigidbody> body = vehicle->get<Rigidbody>())
            body->addForceAtPosition(direction * kVehiclePush, point);
    }
}

}  // namespace adeda

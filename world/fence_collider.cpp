/*
 * Holds a panel frozen in place until a hard enough hit frees its body, and puts it back on
 * RestoreMe. The bumbled flag decides between standing and fallen, and setMode turns that into
 * physics settings. A fallen panel stays fallen through changes of visibility until it is
 * restored.
 */
#include "world/fence_collider.h"

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"

namespace adeda {

ADEDA_COMPONENT(FenceCollider);

Handle<Rigidbody> FenceCollider::body() {
    if (!_myBody) _myBody = get<Rigidbody>();
    return _myBody;
}

Handle<BoxCollider> FenceCollider::coll() {
    if (!_coll) _coll = get<BoxCollider>();
    return _coll;
}

void FenceCollider::startUp() {
    pendingHit = false;
    CObject::startUp();
    if (m_alwaysEnabled) return;
    showMesh(false, false);
    // Starts as a kinematic trigger, so nothing bumps into a panel that is still hidden.
    if (body() && coll()) {
        coll()->setTrigger(true);
        body()->setKinematic(true);
    }
}

// The object stays active while it is hidden: only its renderer and its physics are switched.
void FenceCollider::stateChanged(bool currVal) {
    if (!body() || !coll()) return;
    setMode(bumbled ? Mode::Fallen : currVal ? Mode::Standing : Mode::Hidden);
    body()->setInterpolated(currVal);
}

void FenceCollider::setMode(Mode mode) {
    body()->setKinematic(mode == Mode::Hidden);
    // A restored panel is frozen but stays a trigger until stateChanged next makes it solid.
    coll()->setTrigger(mode == Mode::Hidden || mode == Mode::Restored);
    body()->setConstraints(mode == Mode::Fallen ? Rigidbody::kFreezeNone : Rigidbody::kFreezeAll);
    if (mode == Mode::Hidden) body()->solverIterations = 2;
    if (mode == Mode::Hidden || mode == Mode::Standing) body()->sleep();
}

void FenceCollider::collisionEntered(const Collision* c) {
    if (!enabled() || bumbled) return;
    if (c) {
        if (!c->body) return;
        const float squaredSpeed = lengthSquared(c->relativeVelocity);
        // The limit is a squared speed: with 30, a hit at 5 m/s gives 25 and fails, one at 6 m/s
        // gives 36 and fells it.
        if (squaredSpeed <= sqrVel) return log::info("try fuckin harder {} VS {}", squaredSpeed, sqrVel);
    }
    // Taken as the player's smash by the car's stunts, so a zombie's blow or traffic's knock is not one.
    if (c && getCarParent(c->body->object())) pendingHit = true;
    bumbled = true;
    // A panel may have no body of its own until it falls.
    _myBody = object().getOrAdd<Rigidbody>();
    if (coll()) setMode(Mode::Fallen);
    if (c && isTree && !c->body->isKinematic()) c->body->setVelocity(c->body->velocity() * 0.5f);
}

void FenceCollider::RestoreMe() {
    if (!_thisTransform) return;
    object().setPosition(_startPos);
    object().setLocalEulerAngles(_startRotation);
    if (body() && coll()) {
        setMode(Mode::Restored);
    } else {
        log::info("bodycoll {} == {} {}", body() ? name() : "null", coll() ? name() : "null",
                  object().path());
    }
    bumbled = false;
}

}  // namespace adeda

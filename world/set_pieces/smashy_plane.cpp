/*
 * Breaks a parked plane apart, piece by piece. A SmashyplaneTrigger calls the smash method for
 * each part it is set to, and those methods mark the part and pass it to flumph(), which gives it
 * a body so that it falls. The flags on the plane are shared by its triggers.
 */
#include "world/set_pieces/smashy_plane.h"

#include <utility>

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_destroy.h"

namespace adeda {

ADEDA_COMPONENT(SmashyPlane);
ADEDA_COMPONENT(SmashyplaneTrigger);

namespace {

constexpr float kPartMass = 10000;  // kg

}  // namespace

void SmashyPlane::smashLeftWing() {
    leftWingSmashed = true;
    flumph(leftWing);
}

void SmashyPlane::smashRightWing() {
    rightWingSmashed = true;
    flumph(rightWing);
}

void SmashyPlane::smashMiddle() {
    // The wings come down with the middle, but a wing that an earlier trigger took is left alone.
    if (!leftWingSmashed) smashLeftWing();
    if (!rightWingSmashed) smashRightWing();
    if (!std::exchange(bodySmashed, true)) flumph(body);
}

void SmashyPlane::flumph(Handle<SceneObject> go) {
    if (!go) return;
    // The body is added only once; a second call for the same part just enables its collider and
    // hides its children again.
    if (!go->get<Rigidbody>()) {
        go->add<Rigidbody>([](Rigidbody& part) { part.setMass(kPartMass); });
        go->add<CDestroy>();
    }
    if (const auto collider = go->get<Collider>()) collider->setEnabled(true);
    for (const Handle<SceneObject> child : go->children()) child->setActive(false);
}

void SmashyplaneTrigger::onTriggerEnter(Collider& other) {
    if (triggered || !myParent || !Motorcycle_Controller::playerCar()) return;
    if (text::contains(text::lower(other.name()), "zombie")) return;
    triggered = true;
    if (isLeft) myParent->smashLeftWing();
    if (isRight) myParent->smashRightWing();
    if (isBody) myParent->smashMiddle();
    // Removes this component alone, not the object that carries it.
    destroyNow(this);
}

}  // namespace adeda

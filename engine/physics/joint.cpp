/*
 * Records at creation where the joint sits on each body, and is in the world while enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/world.h"

namespace adeda {

ADEDA_COMPONENT(Joint);

void Joint::onCreate() {
    ownFrame_ = {anchor * object().worldScale(), fromToRotation(kRight, axis)};
    if (!connectedBody) return;
    // The same point and orientation, seen from the connected body, so both frames coincide in the
    // starting pose.
    const Quat toConnected = inverted(connectedBody->rotation());
    connectedFrame_ = {toConnected * (object().pointToWorld(anchor) - connectedBody->position()),
                       toConnected * object().rotation() * ownFrame_.rotation};
}

void Joint::onEnable() {
    physics::World::instance().add(*this);
}

void Joint::onDisable() {
    physics::World::instance().remove(*this);
}

}  // namespace adeda

/*
 * Pushes a rigidbody forward on a key, once per press or steadily while held, as long as it is
 * below a speed limit.
 */
#include "vehicles/parts/vehicle_nitro.h"

#include "engine/physics/rigidbody.h"

namespace adeda {

ADEDA_COMPONENT(VehicleNitro);

void VehicleNitro::onEnable() {
    m_rigidbody = get<Rigidbody>();
}

void VehicleNitro::onFrame() {
    if (mode != Mode::Impulse || !input::keyWentDown(key) || !hasSpeedToGain()) return;
    m_rigidbody->addForce(object().forward() * value, ForceMode::VelocityChange);
}

void VehicleNitro::onPhysicsStep() {
    if (mode != Mode::Acceleration || !input::keyHeld(key) || !hasSpeedToGain()) return;
    m_rigidbody->addForce(object().forward() * value, ForceMode::Acceleration);
}

// Checked before the push, which may overshoot: at 49 m/s an impulse of 10 still gives 59.
bool VehicleNitro::hasSpeedToGain() const {
    return m_rigidbody && length(m_rigidbody->velocity()) < maxVelocity;
}

}  // namespace adeda

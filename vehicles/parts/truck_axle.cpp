/*
 * Each frame, places an axle or beam on one target and turns it to face another.
 */
#include "vehicles/parts/truck_axle.h"

namespace adeda {

ADEDA_COMPONENT(TruckAxle);

void TruckAxle::onFrame() {
    if (usePositionTarget && positionTarget) object().setPosition(positionTarget->position());
    if (!rotationTarget) return;
    if (isAxle) object().lookAt(rotationTarget->position(), upRotation);
    if (isBeam) {
        // Yaw and roll are put back afterwards, so the beam takes only its pitch from the target.
        const Vec3 before = object().localEulerAngles();
        object().lookAt(rotationTarget->position(), upRotation);
        object().setLocalEulerAngles({object().localEulerAngles().x, before.y, before.z});
    }
}

}  // namespace adeda

/*
 * Reports a breakage to the competitor whose car enters the trigger.
 */
#include "races/course/border_script.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "races/competitor/competitor.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(BorderScript);

void BorderScript::onTriggerEnter(Collider& other) {
    // Other colliders are ignored, so a car's remaining parts don't report the same crash again.
    if (other.name() != "CollidersBox") return;
    const auto vehicle = Motorcycle_Controller::getMCFromParent(other.object());
    if (!vehicle || !vehicle->competitor) return log::error("This car is not competing in any races...");
    vehicle->competitor->notifyBreakage(true);
}

}  // namespace adeda

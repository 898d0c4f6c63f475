/*
 * Mirrors a vehicle's visibility and detail flags onto two marker objects each frame, and does
 * nothing without a CVehicle beside it.
 */
#include "world/traffic/car_debugger.h"

#include "world/traffic/c_vehicle.h"

namespace adeda {

ADEDA_COMPONENT(CarDebugger);

void CarDebugger::onFirstFrame() {
    myCar = get<CVehicle>();
}

void CarDebugger::onFrame() {
    if (!myCar) return;
    if (objEnabled) objEnabled->setActive(myCar->currentlyEnabled());
    if (objSub) objSub->setActive(myCar->subStateVisible);
}

}  // namespace adeda

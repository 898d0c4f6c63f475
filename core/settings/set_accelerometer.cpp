/*
 * Applies a choice of steering at once through the flag in CarMain, and saves it in the
 * preferences for later runs.
 */
#include "core/settings/set_accelerometer.h"

#include "engine/platform/preferences.h"
#include "vehicles/car_main.h"

namespace adeda {

ADEDA_COMPONENT(SetAccelerometer);

void SetAccelerometer::onClick() {
    CarMain::accelerometerControls = setAccelerometer;
    prefs::setInt(kKey, setAccelerometer);
    prefs::save();
}

bool SetAccelerometer::isInForce() const {
    return setAccelerometer == CarMain::accelerometerControls;
}

}  // namespace adeda

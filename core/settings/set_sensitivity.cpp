/*
 * Caches the stored sensitivity: a set marks the cache dirty, and the next read takes the value
 * back from the preferences.
 */
#include "core/settings/set_sensitivity.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace adeda {

ADEDA_COMPONENT(SetSensitivity);

constexpr const char* kSensitivityKey = "SteerSensitivity";

int SetSensitivity::sensitivity() {
    // The exchange clears the flag, so the preference is read once per change; with nothing
    // stored, the result is 1.
    if (std::exchange(sensDirty, false)) _sensitivity = prefs::getInt(kSensitivityKey, 1);
    return _sensitivity;
}

void SetSensitivity::setSensitivity(int value) {
    sensDirty = true;
    _sensitivity = value;
    prefs::setInt(kSensitivityKey, value);
    log::info("setsens");
    prefs::save();
}

void SetSensitivity::onClick() {
    setSensitivity(mySensitivity);
}

bool SetSensitivity::isInForce() const {
    return mySensitivity == sensitivity();
}

}  // namespace adeda

/*
 * Sets up two trackers under one stored device id and gives the rest of the program free functions
 * to report through. Those functions look up the published component on each call and drop the
 * report when there is none. The plain ones reach the game's tracker, the promotion ones the
 * other.
 */
#include "services/analytics/google_analytics.h"

#include <climits>

#include "engine/platform/preferences.h"
#include "services/clock_seed.h"

namespace adeda {

ADEDA_COMPONENT(GoogleAnalytics);

void GoogleAnalytics::onCreate() {
    if (!Instance) Instance = this;
    // Must come before the draw below, so that a new id depends on the clock. The id is drawn once
    // and then read back on later runs.
    seedRandomFromClock();
    if (!prefs::has("DeviceID"))
        prefs::setString("DeviceID", std::to_string(random::range(INT_MIN, INT_MAX)));
    clientID = prefs::getString("DeviceID");
    VexaMobileTracker.setUp({VexaPropertyID, AppName, BundleID, AppVersion, DispatchPeriod, SampleFrequency});
    MobileTracker.setUp({PropertyID, AppName, BundleID, AppVersion, DispatchPeriod, SampleFrequency});
    SetOnTracker(Tracker::kUserIdField, clientID);
}

void GoogleAnalytics::SetOnTracker(const std::string& FieldName, const std::string& Value) {
    VexaMobileTracker.setField(FieldName, Value);
    MobileTracker.setField(FieldName, Value);
}

namespace analytics {

void screen(const std::string& title) {
    if (GoogleAnalytics::Instance) GoogleAnalytics::Instance->LogScreen(title);
}

void event(const std::string& category, const std::string& action, const std::string& label, int value) {
    if (GoogleAnalytics::Instance) GoogleAnalytics::Instance->LogEvent(category, action, label, value);
}

void promotionEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (GoogleAnalytics::Instance) GoogleAnalytics::Instance->VexaLogEvent(category, action, label, 0);
}

void promotionError(const std::string& description) {
    // Promotion errors go out as non-fatal, whatever the caller's text says.
    if (GoogleAnalytics::Instance) GoogleAnalytics::Instance->VexaLogError(description, false);
}

}  // namespace analytics
}  // namespace adeda

/*
 * Pairs two trackers behind one component, with free functions that reach it through Instance.
 * Names that start with Vexa send to the promotion's tracker and the plain ones to the game's own,
 * while SetOnTracker writes to both. The trackers are configured in onCreate from the fields
 * below, so these must hold their final values by then.
 */
#pragma once

#include <string>

#include "engine/platform/tracker.h"
#include "engine/scene/component.h"

namespace adeda {

/// Reports screens, events and errors: the game's own to one property, the cross-promotion's to another.
class GoogleAnalytics : public Component {
public:
    using Text = Tracker::Text;

    // Set by the first component's onCreate and not replaced by a later one while it is set. The
    // free functions test it before use.
    static inline Handle<GoogleAnalytics> Instance;

    std::string AppName = "App Name Here";
    std::string PropertyID = "00000000-0";
    std::string VexaPropertyID = "quillmoor-promotion";
    std::string BundleID;
    std::string AppVersion = "1.00";
    int DispatchPeriod = 5;     ///< s
    int SampleFrequency = 100;  ///< percent
    // Filled in onCreate from the preferences, and sent with both trackers as the user id.
    std::string clientID;

    void LogScreen(const Text& title) { MobileTracker.sendScreenView(title); }
    void LogEvent(const Text& titleCat, const Text& titleAction, const Text& titleLabel, int value) {
        MobileTracker.sendEvent(titleCat, titleAction, titleLabel, value);
    }
    void LogError(const Text& description, bool isFatal) {
        MobileTracker.sendException(description, isFatal);
    }

    void VexaLogScreen(const Text& title) { VexaMobileTracker.sendScreenView(title); }
    void VexaLogEvent(const Text& titleCat, const Text& titleAction, const Text& titleLabel, int value) {
        VexaMobileTracker.sendEvent(titleCat, titleAction, titleLabel, value);
    }
    void VexaLogError(const Text& description, bool isFatal) {
        VexaMobileTracker.sendException(description, isFatal);
    }

    void SetOnTracker(const std::string& FieldName, const std::string& Value);

    // The trackers keep their own schedule and know no sessions.
    void ForceDispatchHits(bool /*Vexa*/) {}
    void StartSession() {}
    void StopSession() {}
    void VexaStartSession() {}
    void VexaStopSession() {}

    // clientID is left out, since its stored copy lives in the preferences and not with the
    // component.
    void storedFields(Fields& f) override {
        f(AppName, PropertyID, VexaPropertyID, BundleID, AppVersion, DispatchPeriod, SampleFrequency);
    }
    void onCreate() override;
    // Counts as a screen view for the game's tracker alone; the promotion's tracker gets none from
    // here.
    void onFirstFrame() override { LogScreen("Start"); }

private:
    Tracker VexaMobileTracker;
    Tracker MobileTracker;
};

/// Short ways to the published service. Without one, nothing is sent.
namespace analytics {

void screen(const std::string& title);
// Goes to the game's tracker. Promotion code calls promotionEvent instead, which takes no value
// and sends 0.
void event(const std::string& category, const std::string& action, const std::string& label = "",
           int value = 0);
void promotionEvent(const std::string& category, const std::string& action, const std::string& label = "");
void promotionError(const std::string& description);

}  // namespace analytics
}  // namespace adeda

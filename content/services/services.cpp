/*
 * Creates one scene object named "services" and attaches the analytics, advertising and
 * cross-promotion components to it, passing most of them a callback that fills in their fields.
 * The bundle identifier and version are read from the one application settings object, so
 * analytics and promotion are given the same values and cannot drift apart.
 */
#include "content/services/services.h"

#include "core/scene_components.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_handler.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/m_vexa.h"
#include "services/promotion/vexa_manager.h"

namespace adeda::content {

void addServices() {
    const application::Settings& build = application::settings();
    const Handle<SceneObject> services = scene::create("services");
    services->add<DontDestroyOnLoad>();
    services->add<GoogleAnalytics>([&](GoogleAnalytics& analytics) {
        analytics.AppName = "Adeda Rush";
        analytics.PropertyID = "adeda-rush";
        analytics.BundleID = build.identifier;
        analytics.AppVersion = build.version;
    });
    services->add<AdHandler>([](AdHandler& ads) {
        ads.bannerID = "adeda-banner";
        ads.interstitialID = "adeda-interstitial";
    });
    services->add<Vexa_Manager>([&](Vexa_Manager& banners) {
        banners.BundleID = build.identifier;
        banners.AppVersion = build.version;
    });
    services->add<MVexa>();
}

}  // namespace adeda::content

/*
 * Runs the service clients against a test server and checks what they send, show and refuse: web
 * requests, analytics, adverts and the Android bridge. A test first sets up the answers, then lets
 * frames run with settle or runFrames, because the clients work across frames, and then looks at
 * the outcome. The bridge test uses a scripted virtual machine in place of the server.
 */
#include "engine/base/files.h"
#include "engine/input/input_feed.h"
#include "engine/platform/preferences.h"
#include "engine/uikit/ui_query.h"
#include "services/ads/ad_handler.h"
#include "services/ads/ad_mob_manager.h"
#include "services/android/jar_loader.h"
#include "services/promotion/vexa_manager.h"
#include "tests/services/service_test.h"

namespace adeda {
namespace {

using testing::HasSubstr;
using testing::Not;

using Http = ServiceTest;

TEST_F(Http, RefusesWhatIsNotAReasonableWebAnswer) {
    const std::string secret = application::dataFolder() + "/secret";
    files::write(secret, "secret");
    server.redirect("/to-file", "file://" + secret);
    server.redirect("/circle", "/circle");
    server.serve("/broken", "oops", 500);
    server.serveEndlessly("/endless");
    const TestServer stranger(TestServer::Security::Tls);
    // SSL_CERT_FILE names the certificates that OpenSSL accepts. With it unset, the certificate of
    // the second server should be refused during the handshake, which is why that server must
    // record no visit at all.
    unsetenv("SSL_CERT_FILE");

    for (const std::string& url : {"file://" + secret, server.url("/to-file"), server.url("/circle"),
                                   server.url("/broken"), server.url("/endless"), stranger.url("/")}) {
        const http::RequestPointer request = http::get(url);
        settle(0.05);
        EXPECT_TRUE(request->isDone && !request->error.empty()) << url;
        EXPECT_THAT(request->body, Not(HasSubstr("secret")));
    }
    EXPECT_TRUE(stranger.visits("/").empty());
    for (const char* outside : {"/../../etc/passwd", "/folder/../../../etc/passwd", "/a/b/c", "/a//b"})
        EXPECT_NE(http::getCacheFile("file:///" + application::dataFolder() + outside)->error, "") << outside;
}

TEST_F(Http, ASilentServerHoldsUpNoFrameAndItsRequestCanBeDropped) {
    server.neverAnswer("/slow");
    http::RequestPointer request = http::get(server.url("/slow"));
    runFrames(10);
    EXPECT_FALSE(request->isDone);
    // Lets go of the test's pointer to the request; the client then gets one frame to notice and
    // stop being busy.
    request = nullptr;
    runFrames(1);
    EXPECT_FALSE(http::busy());
}

using Analytics = ServiceTest;

TEST_F(Analytics, ValidHitsArriveWithTheirFields) {
    GoogleAnalytics::Instance->LogEvent("Garage", "Chose", std::nullopt, -1);
    // An event without an action is expected to be left out, while the -1 above is a proper value
    // and must be sent.
    GoogleAnalytics::Instance->LogEvent("Dropped", "", "", 0);
    // The byte FF never occurs in valid UTF-8; it must not spoil the batch that the other events
    // travel in.
    GoogleAnalytics::Instance->VexaLogError("bad \xFF bytes", false);
    const std::string hits = collected();
    EXPECT_THAT(hits, HasSubstr(R"("name":"Start")"));
    // The pattern allows no further field between action and value, so the argument given as
    // nullopt must leave no trace.
    EXPECT_THAT(hits, testing::ContainsRegex(
                          R"("action":"Chose","category":"Garage","time":[0-9]+,"type":"event","value":-1)"));
    EXPECT_THAT(hits, HasSubstr(R"("userId":")" + prefs::getString("DeviceID")));
    EXPECT_THAT(hits, Not(HasSubstr("Dropped")));
    EXPECT_EQ(server.visits("/collect").size(), 2u);  // one post for each property
}

// If hit 700 is gone and the oldest go first, at most the 299 hits from 701 to 999 are left.
TEST_F(Analytics, AFullQueueDropsItsOldest) {
    for (int i = 0; i < 1000; ++i) analytics::event("Flood", "hit " + std::to_string(i) + '.');
    EXPECT_THAT(collected(), testing::AllOf(HasSubstr("hit 999."), Not(HasSubstr("hit 700."))));
}

class Ads : public ServiceTest {
protected:
    Ads() { serveAd(server); }

    // Calling value on the located widget throws if it is not on screen, so a tap also proves that
    // the widget is there.
    void tap(const char* widget) {
        input::feed::fingerDown(1, uikit::locate(widget).value().pixel);
        input::feed::fingerUp(1);
        settle(0.2);
    }
};

TEST_F(Ads, AnInterstitialStopsTimeUntilItIsClosedAndIsThenUsedUp) {
    spawn<AdHandler>()->interstitialID = "unit 1";
    AdHandler::showInterstitial(false);
    settle();
    // The call with false has only loaded the advert; it takes showInterstitialIfReady to put it
    // on screen.
    EXPECT_FALSE(uikit::locate("ad_interstitial"));
    EXPECT_THAT(server.visits("/ads").at(0).target, HasSubstr("unit=unit%201"));

    ASSERT_TRUE(AdHandler::showInterstitialIfReady());
    const double shownAt = time::now();
    settle();
    tap("ad_interstitial");
    // Compared exactly: game time must stand still through the settling and the tap, not merely
    // slow down.
    EXPECT_EQ(time::now(), shownAt);
    EXPECT_THAT(opened, testing::ElementsAre("https://shop.invalid/"));
    tap("ad_close");
    EXPECT_GT(time::now(), shownAt);
    EXPECT_FALSE(AdHandler::interstitialReady());
}

TEST_F(Ads, TheManagersBannerMakesWayForAnInterstitial) {
    const auto manager = spawn<AdMob_Manager>();
    settle();
    EXPECT_TRUE(uikit::locate("ad_banner"));
    manager->ShowInterstitial(false);
    settle();
    EXPECT_TRUE(manager->IntIsVisible);
    EXPECT_FALSE(uikit::locate("ad_banner"));
    tap("ad_close");
    // The banner has to be back once the interstitial is closed, or this tap could not find it.
    tap("ad_banner");
    EXPECT_THAT(collected(), HasSubstr("AdMob Banner Clicked"));
}

TEST_F(Ads, AFailedBannerIsLoadedAgainAfterFiveSecondsAndStaysHidden) {
    // The advert itself is answered, but its picture cannot be decoded, so it is the load of the
    // banner that fails.
    server.serve("/ad.png", "no picture");
    const auto manager = spawn<AdMob_Manager>();
    settle(4.5);
    serveAd(server);
    // After 4.5 s there must still be only the first request; the next settle carries the client
    // past the five seconds, when the good advert is already being served.
    EXPECT_EQ(server.visits("/ads").size(), 1u);
    settle();
    EXPECT_TRUE(manager->BannerIsReady);
    EXPECT_FALSE(uikit::locate("ad_banner"));
    EXPECT_THAT(collected(), HasSubstr("AdMob Banner Load Failure"));
}

class Phone final : public AndroidVm {
public:
    int attachCurrentThread() override { return attachResult; }
    std::optional<Reference> findClass(const std::string&) override { return Reference{1}; }
    std::optional<Reference> staticField(const std::string&, const std::string&) override {
        return Reference{2};
    }
    std::optional<Value> callStatic(Reference, const std::string& method,
                                    const std::vector<Value>& arguments) override {
        EXPECT_EQ(arguments.at(0), Value(Reference{2}));
        // The untidy list has spaces, an empty entry and a last entry of just a newline; two names
        // must remain after splitting and trimming.
        return method == "GetDensity" ? Value(320) : Value(" com.quillmoor.a,, com.quillmoor.b,\n");
    }

    // Static, so that the test can let the attachment succeed after it has handed the object over
    // to AndroidVm::current.
    static inline int attachResult = -1;
};

using Android = EngineTest;

TEST_F(Android, TheBridgeFallsBackUntilItsThreadAttaches) {
    AndroidVm::current = std::make_unique<Phone>();
    EXPECT_EQ(JarLoader::GetDensity(), roundToInt(screen::dpi()));
    EXPECT_EQ(JarLoader::GetPackageList("com.quillmoor."), "");
    Phone::attachResult = 0;
    EXPECT_EQ(JarLoader::GetDensity(), 320);
    const auto banners = spawn<Vexa_Manager>();
    runFrames(1);
    EXPECT_THAT(banners->InstalledApps, testing::ElementsAre("com.quillmoor.a", "com.quillmoor.b"));
    // The static calls above and the manager must share one loader instead of each adding another
    // to the scene.
    EXPECT_EQ(scene::findComponents<JarLoader>().size(), 1u);
}

}  // namespace
}  // namespace adeda

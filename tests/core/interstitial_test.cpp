/*
 * Follows an interstitial from the first request to its closing, with the test server supplying
 * the advert. The game manager puts up a wait panel, the advert opens over it, and closing the
 * advert takes the panel down a moment later. The settle calls bracket those delays, so a change
 * of timing shows up here.
 */
#include "core/game_manager.h"
#include "core/rooter.h"
#include "core/state_manager.h"
#include "engine/input/input_feed.h"
#include "engine/uikit/ui_query.h"
#include "missions/instructor.h"
#include "services/ads/ad_handler.h"
#include "tests/services/service_test.h"

namespace adeda {
namespace {

class Interstitials : public ServiceTest {
protected:
    // The members declared below are initialised before this body runs, so waitPanel already
    // exists when the Rooter receives it.
    Interstitials() {
        serveAd(server);
        spawn<AdHandler>()->interstitialID = "unit 1";
        spawn<Rooter>()->LoadingAd_Prefab = waitPanel;
        waitPanel->setActive(false);
    }

    // Reads an open advert from StateManager not being all clear, so nothing else in these tests
    // may disturb that state.
    bool advertOpen() { return !StateManager::allClear(); }

    Handle<SceneObject> waitPanel = scene::create("wait_panel");
    Handle<GameManager> game = spawn<GameManager>();
    Handle<Instructor> ticker = spawn<Instructor>();
};

TEST_F(Interstitials, WithoutOneReadyTheGameOnlyAsksForOne) {
    EXPECT_FALSE(game->forceInterstitial());
    EXPECT_FALSE(advertOpen());
    settle();
    EXPECT_TRUE(AdHandler::interstitialReady());
}

TEST_F(Interstitials, TheWaitPanelCoversTheAdvertAndLeavesAnEmptyTicker) {
    settle();
    Instructor::flash("before the advert");
    ASSERT_TRUE(game->forceInterstitial());
    EXPECT_TRUE(advertOpen());
    EXPECT_EQ(game->activeUIPrefabs.back(), waitPanel);

    // The advert may open only between 1.9 and 2.1 seconds after the panel, hence the check on
    // either side.
    settle(1.9);
    EXPECT_FALSE(uikit::locate("ad_interstitial"));
    settle(0.2);
    ASSERT_TRUE(uikit::locate("ad_close"));
    input::feed::fingerDown(1, uikit::locate("ad_close").value().pixel);
    input::feed::fingerUp(1);
    settle(0.5);
    EXPECT_TRUE(advertOpen()) << "the panel stays for a moment after the advert";
    EXPECT_TRUE(waitPanel->isActive());

    settle(0.2);
    EXPECT_FALSE(advertOpen());
    EXPECT_FALSE(waitPanel->isActive());
    EXPECT_TRUE(game->activeUIPrefabs.empty());
    // The text flashed before the advert must not reappear after it.
    EXPECT_EQ(ticker->string1 + ticker->string2, "");
}

}  // namespace
}  // namespace adeda

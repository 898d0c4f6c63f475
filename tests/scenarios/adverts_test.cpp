/*
 * Plays scripted sessions with and without a local advert server and checks what the menus,
 * billboards and race countdown do. The addresses go into the application settings before a
 * session is created, so the game starts with them. Served adverts are told from the game's own
 * posters by their size and colour.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/uikit/texture_widget.h"
#include "services/promotion/vexa_billboard.h"
#include "services/promotion/vexa_handler.h"
#include "tests/support/test_feed.h"
#include "tools/playtest/session.h"

namespace adeda {
namespace {

using testing::HasSubstr;

constexpr Color kAdvertColor{1, 0, 1};

// A missing texture counts as no advert. The width is checked before the pixel is read.
bool isAdvert(const Ref<Texture>& texture) {
    return texture && texture->width() == 8 && texture->pixel(0, 0) == Color32(kAdvertColor);
}

int bannersShowing() {
    return std::ranges::count_if(scene::findComponents<MVexa_Handler>(), [](Handle<MVexa_Handler> banner) {
        return isAdvert(banner->get<TextureWidget>()->texture());
    });
}

TEST(Adverts, TheFeedFillsMenusTheBackScreenAndBillboards) {
    TestServer server(TestServer::Security::Tls);
    std::vector<std::string> slots;
    for (const char* id : {"3a", "2a", "1c", "1b", "1a"})
        slots.push_back(serveSlot(server, id, kAdvertColor));
    serveFeed(server, slots);
    application::settings().feedUrl = server.url();

    playtest::Session session;
    session.play("tap btn_yes\nwait 2");
    EXPECT_GE(bannersShowing(), 1);
    session.play("tap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1\nkey down Escape\nwait 1");
    EXPECT_EQ(bannersShowing(), 3);
    const auto billboards = scene::findComponents<Vexa_Billboard>();
    EXPECT_FALSE(billboards.empty());
    for (const auto& billboard : billboards) EXPECT_TRUE(isAdvert(billboard->myMaterial->mainTexture));
    session.play("expect errors == 0");
}

TEST(Adverts, WithoutAFeedTheBillboardsKeepOurPosters) {
    playtest::Session session;
    session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 3");
    const auto billboards = scene::findComponents<Vexa_Billboard>();
    EXPECT_EQ(billboards.size(), 6u);
    std::set<std::string> posters;
    for (const auto& billboard : billboards) {
        const Ref<Texture> poster = billboard->myMaterial->mainTexture;
        // Posters are twice as wide as they are high, which also rules out a blank or missing
        // texture.
        ASSERT_TRUE(poster && poster->width() == 2 * poster->height()) << billboard->object().name();
        posters.insert(poster->name);
    }
    // The set drops duplicates, so equal sizes mean that no two billboards share a poster.
    EXPECT_EQ(posters.size(), billboards.size());
    session.play("expect errors == 0");
}

TEST(Adverts, TheCountdownWaitsForAnInterstitialAndTheAnalyticsHearOfThePlay) {
    TestServer server;
    serveAd(server);
    application::settings().adsUrl = server.url("/ads");
    application::settings().analyticsUrl = server.url("/collect");
    // The countdown must start when the advert closes. It would be over within the 10 seconds of
    // waiting if it ran behind the advert; instead the race begins between 5 and 8 seconds after
    // the tap.
    playtest::Session().play(R"(
        tap btn_yes
        tap btn_gotoRaces
        tap btn_notutorial
        tap vs0
        tap btn_play
        where ad_close
        wait 10
        expect race.playing == false
        tap ad_close
        wait 5
        expect race.playing == false
        until race.playing == true 3
        expect errors == 0)");

    std::string hits;
    // The two events may arrive in different posts, so all the bodies are joined before the
    // search.
    for (const TestServer::Visit& post : server.visits("/collect")) hits += post.body;
    EXPECT_THAT(hits, testing::AllOf(HasSubstr(R"("name":"Start")"), HasSubstr(R"("name":"Garage")")));
}

}  // namespace
}  // namespace adeda

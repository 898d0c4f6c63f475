/*
 * Checks the two clients that show promotional banners, from reading the feed to caching, rotating
 * and reporting the pictures. Both fixtures work the same way: a test serves a feed and pictures,
 * calls restart to replace the client with a fresh one, and then compares the client's state with
 * the server's record of visits. Files and preferences outlive the client, so a second restart
 * within a test shows what was really cached. The number of visits tells a picture read from disk
 * from one downloaded again.
 */
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/scene/loop.h"
#include "engine/uikit/texture_widget.h"
#include "services/promotion/m_vexa.h"
#include "services/promotion/vexa_billboard.h"
#include "services/promotion/vexa_handler.h"
#include "services/promotion/vexa_manager.h"
#include "tests/services/service_test.h"

namespace adeda {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

std::vector<std::string> dataFiles() {
    return files::list(application::dataFolder());
}

TEST(Feed, AddressesAreTakenApart) {
    // The extension starts at the last dot of the file name, after the query has been cut off:
    // v1.2.png gives .png, but the dot in plain?t=1.5 does not count. Addresses outside
    // /uploads/adverts/ give none.
    for (const auto& [url, extension] : std::initializer_list<std::pair<const char*, const char*>>{
             {"http://a.b/uploads/adverts/a.png", ".png"},
             {"http://a.b/uploads/adverts/b.jpeg?3", ".jpeg"},
             {"http://a.b/uploads/adverts/a.png?17", ".png"},
             {"http://a.b/uploads/adverts/v1.2.png", ".png"},
             {"http://a.b/uploads/adverts/a..png", ".png"},
             {"http://a.b/uploads/adverts/plain?t=1.5", ""},
             {"http://a.b/elsewhere/a.png", ""},
             {"http://a.b/uploads/adverts/plain", ""}}) {
        EXPECT_EQ(feed::imageExtension(url), extension) << url;
    }
    EXPECT_EQ(MVexaCache::PackageFromURL("http://s/d?id=com.quillmoor.game&hl=en"), "com.quillmoor.game");
    EXPECT_EQ(MVexaCache::PackageFromURL("http://s/d"), "");
    // The second address has its slashes escaped as JSON may write them, so the rewrite also works
    // on the raw text of a feed before it is parsed.
    EXPECT_EQ(feed::withHttps(R"(http://a http:\/\/b)"), R"(https://a https:\/\/b)");
    // Wrong types must not sink the whole feed: the slot that is a bare number is skipped, and a
    // slotid that is a number is read as empty.
    const auto odd = feed::parse(R"({"slots":[7,{"slotid":5,"imgurl":[],"active":"yes"}],"containers":1})");
    ASSERT_EQ(odd.value().slots.size(), 1u);
    EXPECT_EQ(odd->slots[0].slotid, "");
}

class NewerClient : public ServiceTest {
protected:
    NewerClient() : ServiceTest(TestServer::Security::Tls) {}

    void restart(double seconds = 3) {
        // The pause makes the old client save its snapshot, which the new one starts from. It has
        // to come before the client is destroyed, or the new one would find nothing of the last
        // run.
        loop::notifyPause(true);
        destroyNow(client);
        client = spawn<MVexa>();
        settle(seconds);
    }

    Handle<MVexa> client;
};

TEST_F(NewerClient, FetchesSevenOfAShapeButNeverItsOwnGame) {
    std::vector<std::string> slots{
        slotRecord("2own", "com.quillmoor.adeda", server.url("/uploads/adverts/own.png"))};
    // Twelve slots from 1a to 1l are offered, of which seven may be fetched: the five places of
    // the shape and two extra downloads.
    for (char letter = 'a'; letter < 'm'; ++letter) slots.push_back(serveSlot(server, {'1', letter}));
    serveFeed(server, slots);
    restart();
    EXPECT_EQ(server.visits("/uploads/").size(), 7u);
    EXPECT_EQ(client->cache.readyList.size(), 7u);
    // The seven pictures that are ready must not be handed out for a shape they do not have.
    EXPECT_FALSE(client->getAdSlot(-1, AdType::TALL, nullptr));
}

TEST_F(NewerClient, AWidgetRotatesAndItsAdsComeFromTheCacheWhenTheServerIsDown) {
    serveFeed(server, {serveSlot(server, "1a", kRed), serveSlot(server, "1b", kBlue)});
    restart();  // the save of the next pause comes within 5 s of the last
    server.serve("/ad/1.json", "There was an error with the system! Please try again later.");
    restart(10.5);
    // One request for the first start and three for the second, which tries the feed again before
    // it settles for the cache.
    EXPECT_EQ(server.visits("/ad/").size(), 1u + 3);
    // Both visits belong to the first start, so the second one took its pictures from disk.
    EXPECT_EQ(server.visits("/uploads/").size(), 2u);
    EXPECT_EQ(client->myState, MVexa::State::READY_CACHEONLY);

    const auto picture = spawn<TextureWidget>();
    const auto widget =
        picture->object().add<Vexa_Handler>([](Vexa_Handler& w) { w.refreshOnEnable = true; });
    const Color32 first = picture->texture()->pixel(0, 0);
    // Switching the widget off and on asks for the next ad. One picture is red and the other blue,
    // so a single pixel tells whether it changed.
    widget->setEnabled(false);
    widget->setEnabled(true);
    EXPECT_NE(picture->texture()->pixel(0, 0), first);
    widget->OnClick();
    // Matches game.1a as well as game.1b, since either may be the one showing.
    EXPECT_THAT(opened, testing::ElementsAre(HasSubstr("id=game.1")));
    EXPECT_THAT(collected(), HasSubstr("Vexa Views (mvexa)"));
}

TEST_F(NewerClient, AChangedImageLeavesNoOldFileBehind) {
    serveFeed(server, {serveSlot(server, "1a")});
    restart();
    // Taken before the second restart, because afterwards the same slot answers with the name of
    // its new file.
    const std::string oldFile = client->cache.GetSlot("1a")->myFilename();
    ASSERT_TRUE(files::exists(oldFile));
    server.serve("/uploads/adverts/new.jpg", Texture(8, 8).encodeJpeg());
    serveFeed(server, {slotRecord("1a", "game.1a", server.url("/uploads/adverts/new.jpg"))});
    restart();
    EXPECT_FALSE(files::exists(oldFile));
    EXPECT_TRUE(files::exists(client->cache.GetSlot("1a")->myFilename()));
}

// A cached picture is read and decoded off the main thread, as a downloaded one is: none is ready in the
// frame that asks for them, and they join the ready list in the order asked for. One that is no picture is
// fetched again.
TEST_F(NewerClient, CachedPicturesArriveAfterTheFrameThatAsksForThem) {
    serveFeed(server,
              {serveSlot(server, "1a", kRed), serveSlot(server, "1b", kBlue), serveSlot(server, "1c")});
    restart();
    for (const bool feedAnswers : {false, true}) {
        SCOPED_TRACE(feedAnswers ? "with the feed" : "without the feed");
        // Starts like a PNG but cannot be decoded, so the fault only shows when the file is read,
        // not when it is looked for.
        if (feedAnswers) files::write(client->cache.GetSlot("1c")->myFilename(), "\x89PNG broken");
        loop::notifyPause(true);
        destroyNow(client);
        // The flag is set in the initialiser so that the client finds it when it starts; set
        // afterwards, it could come too late to keep the feed away.
        client = scene::create("promotion")->add<MVexa>([feedAnswers](MVexa& m) {
            m.dbg_simulateNoConnection = !feedAnswers;
        });
        // The comparison relies on the order of the states, so one inserted into the enumeration
        // before or after READY changes what counts as settled.
        const auto settled = [this] { return client->myState >= MVexa::State::READY; };
        while (!settled()) oneFrame();
        EXPECT_EQ(client->cache.readyList.size(), 0u);
        settle();
        std::vector<std::string> ready;
        for (const auto& ad : client->cache.readyList) ready.push_back(ad->slotid);
        if (feedAnswers) {
            // The picture of 1c has to be downloaded again, so its place in the list depends on
            // when it arrives.
            EXPECT_THAT(ready, testing::UnorderedElementsAre("1a", "1b", "1c"));
            // One visit from the first start and one to replace the broken file; the pass without
            // the feed adds none.
            EXPECT_EQ(server.visits("/uploads/adverts/1c").size(), 2u);
        } else {
            EXPECT_THAT(ready, testing::ElementsAre("1a", "1b", "1c"));  // the order of the snapshot
        }
    }
}

// A broken cached picture frees its place among the shape's five, as a missing file would: it is fetched
// again even once the two extra downloads of the shape have gone to slots that are new in the feed.
TEST_F(NewerClient, ABrokenCachedPictureOfAFullShapeIsFetchedAgain) {
    std::vector<std::string> slots;
    // Fills the five places with 1a to 1e. The later feed adds 1f and 1g, so four sound pictures,
    // the mended 1c and two new ones make seven.
    for (char letter = 'a'; letter < 'f'; ++letter) slots.push_back(serveSlot(server, {'1', letter}));
    serveFeed(server, slots);
    restart();
    for (char letter = 'f'; letter < 'h'; ++letter) slots.push_back(serveSlot(server, {'1', letter}));
    serveFeed(server, slots);
    files::write(client->cache.GetSlot("1c")->myFilename(), "\x89PNG broken");
    restart();
    EXPECT_EQ(server.visits("/uploads/adverts/1c").size(), 2u);
    EXPECT_EQ(client->cache.readyList.size(), 7u);
}

// The object can be deactivated while cached pictures wait to be handed over: they come once it is back.
TEST_F(NewerClient, CachedPicturesQueuedAtADeactivationArriveAfterIt) {
    serveFeed(server, {serveSlot(server, "1a"), serveSlot(server, "1b")});
    restart();
    loop::notifyPause(true);
    destroyNow(client);
    client = scene::create("promotion")->add<MVexa>([](MVexa& m) { m.dbg_simulateNoConnection = true; });
    while (client->myState < MVexa::State::READY) oneFrame();
    // Makes sure that the pictures are still waiting; had they arrived already, the deactivation
    // would prove nothing.
    ASSERT_EQ(client->cache.readyList.size(), 0u);
    client->object().setActive(false);
    settle();
    client->object().setActive(true);
    settle();
    EXPECT_EQ(client->cache.readyList.size(), 2u);
}

// With no data folder at all (not even a temporary one) the banners of both clients are shown, and cached
// nowhere: not at the root.
TEST_F(NewerClient, WithoutADataFolderNoBannerIsCached) {
    serveFeed(server, {serveSlot(server, "1a"), serveSlot(server, "2a")});
    const std::string dataFolder = application::dataFolder();
    application::setDataFolder("");
    const auto rootCache = [] {
        std::vector<std::string> names = files::list("/");
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Vexa"); });
        return names;
    };
    // Compared with the state before, not with an empty list, because the root of the machine may
    // already hold files with such names.
    const std::vector<std::string> before = rootCache();
    restart();
    const auto billboards = scene::create("banners")->add<Vexa_Manager>();
    settle();
    EXPECT_EQ(client->cache.readyList.size(), 2u);
    EXPECT_EQ(billboards->GetAdTexture(2, false)->pixel(0, 0), Color32(kWhite));
    EXPECT_EQ(rootCache(), before);
    // The data folder is global to the application and would otherwise stay empty beyond this
    // test.
    application::setDataFolder(dataFolder);
}

TEST_F(NewerClient, AHostileFeedGetsNowhere) {
    std::string giant = testPicture();
    // Bytes 16 to 23 of a PNG hold its width and height, high byte first. Both become hexadecimal
    // 2000, so the header claims 8192 by 8192 pixels while the data stays that of the small
    // picture. The length 8 is needed because the text contains zero bytes.
    giant.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    server.serve("/uploads/adverts/giant.png", giant);
    server.serve("/uploads/adverts/junk.png", "junk");
    server.serve("/uploads/adverts/half.png", truncatedPicture());
    server.breakOff("/uploads/adverts/dropped.png", testPicture());
    server.serve("/uploads/adverts/fine.png", testPicture());
    // This slot has a sound picture but an identifier that climbs out of the folder. The others
    // each have a bad picture, a broken connection or an address that is not on the web.
    serveFeed(server, {slotRecord("1/../../escape", "a", server.url("/uploads/adverts/fine.png")),
                       slotRecord("1giant", "b", server.url("/uploads/adverts/giant.png")),
                       slotRecord("1junk", "c", server.url("/uploads/adverts/junk.png")),
                       slotRecord("1half", "e", server.url("/uploads/adverts/half.png")),
                       slotRecord("2drop", "f", server.url("/uploads/adverts/dropped.png")),
                       slotRecord("1file", "d", "file:///etc/passwd")});
    // Set before the first start, when there is no client yet whose save at the pause could
    // overwrite it.
    prefs::setString("MVexaCache", "not a snapshot");
    restart();
    EXPECT_EQ(timesLogged("Format Exception (Loading): "), 1);
    EXPECT_EQ(client->cache.readyList.size(), 1u);
    // Exactly one cached file may turn up directly in the data folder, to match the one ad that is
    // ready.
    EXPECT_THAT(dataFiles(), Contains(testing::StartsWith("Vexa_")).Times(1));
}

class OlderClient : public ServiceTest {
protected:
    void restart() {
        destroyNow(client);
        // BundleID is set in the initialiser; tests below use it as the client's own package and
        // expect it in the store address.
        client =
            scene::create("banners")->add<Vexa_Manager>([](Vexa_Manager& m) { m.BundleID = "own.game"; });
        settle();
    }

    Handle<Vexa_Manager> client;
};

TEST_F(OlderClient, ABillboardRotatesThroughItsScreen) {
    // Served with 2b ahead of 2a, yet red is expected first: the ads of a screen are shown in the
    // order of their identifiers, not of the feed.
    serveFeed(server,
              {serveSlot(server, "2b", kBlue), serveSlot(server, "2a", kRed), serveSlot(server, "1a")});
    // A stored position far beyond the few ads of this feed must do no harm.
    prefs::setInt("Vexa_ADSlot_1", 99);
    const auto billboard = spawn<Vexa_Billboard>();
    billboard->myMaterial = makeAsset<Material>();
    billboard->adUpdateTime = 10;
    restart();
    for (const Color expected : {kRed, kBlue, kRed}) {
        EXPECT_EQ(billboard->myMaterial->mainTexture->pixel(0, 0), Color32(expected));
        // Just longer than the billboard's 10 s, so each round sees exactly one change, and the
        // third is back at the first picture.
        settle(10.1);
    }
    EXPECT_EQ(server.visits("/ad/").size(), 2u);  // once for each set
    // Counts 2a and 2b together: each is downloaded once, although two sets use the feed.
    EXPECT_EQ(server.visits("/uploads/adverts/2").size(), 2u);
    // The referrer is one encoded parameter: %3D stands for the equals sign and %26 for the
    // ampersand, so its own parts are not mistaken for parts of the store address.
    EXPECT_EQ(
        client->GetAdURL(1, true),
        "https://store.invalid/app?id=game.1a&referrer=utm_source%3Dvexa_backscreen%26utm_medium%3Down.game");
}

// Its files live in a folder of their own, the only one that it deletes from. Those that an earlier version
// left in the data folder are still read, and left alone, as is everything else there, however old.
TEST_F(OlderClient, UsesItsCacheMendsItAndCleansUpOnlyItsOwnFolder) {
    const std::string folder = application::dataFolder() + '/';
    const std::string cache = folder + "Vexa_Manager/";
    serveFeed(server, {serveSlot(server, "4a"), serveSlot(server, "3a"), serveSlot(server, "2a")});
    // Three cases follow: 2a is sound in the old place and needs no download, 4a is broken there,
    // and 3a is broken in the cache folder. The file gone_1.png belongs to no slot of the feed.
    files::write(folder + "2a_7.png", testPicture(kRed));
    files::write(folder + "4a_7.png", "not a picture");
    files::write(cache + "3a_7.png", "corrupt");
    files::write(cache + "gone_1.png", "x");
    prefs::save();
    // Several of these have the same form as cached pictures, a name, an underscore and a number,
    // so only the folder can tell that they must stay.
    const std::vector<std::string> others{"2a_7.png",     "4a_7.png",      "stale_1.png", "IMG_20240101.jpeg",
                                          "notes_42.png", "Vexa_1_12.png", "notes_1.txt", "preferences.db"};
    for (const std::string& name : others) {
        if (!files::exists(folder + name)) files::write(folder + name, "x");
    }
    // Done after all files are written, since writing renews the time. Everything is now 31 days
    // old, so age spares none of them.
    for (const std::string& path : {folder, cache}) {
        for (const std::string& name : files::list(path))
            files::setLastWriteTime(path + name, application::wallClock() - 31 * 86400);
    }
    restart();

    ASSERT_TRUE(client->Main_VexaReady());
    EXPECT_EQ(client->GetAdTexture(1, false)->width(), 0);  // the feed has no screen 1
    EXPECT_EQ(client->GetAdTexture(2, false)->pixel(0, 0), Color32(kRed));
    // A screen the feed leaves out gives an empty texture of width 0, whereas number 5 gives no
    // texture at all.
    EXPECT_FALSE(client->GetAdTexture(5, false));
    EXPECT_TRUE(server.visits("/uploads/adverts/2a").empty());
    // The old picture was copied into the cache folder, while the broken 4a was replaced there and
    // its old file left untouched.
    EXPECT_EQ(files::read(cache + "2a_7.png"), testPicture(kRed));
    EXPECT_EQ(files::read(cache + "3a_7.png"), testPicture());
    EXPECT_EQ(files::read(cache + "4a_7.png"), testPicture());
    EXPECT_EQ(files::read(folder + "4a_7.png"), "not a picture");
    EXPECT_FALSE(files::exists(cache + "gone_1.png"));
    EXPECT_THAT(dataFiles(), testing::IsSupersetOf(others));

    const std::size_t downloads = server.visits("/uploads/").size();
    restart();
    EXPECT_EQ(client->GetAdTexture(3, false)->pixel(0, 0), Color32(kWhite));
    // With the cache mended, a further start must not download anything.
    EXPECT_EQ(server.visits("/uploads/").size(), downloads);
}

TEST_F(OlderClient, ABadFeedFailsTheSetUntilItIsReset) {
    server.serve("/uploads/adverts/half.png", truncatedPicture());
    const std::string record = slotRecord("1a", "a", server.url("/uploads/adverts/half.png"));
    // Becomes well-formed JSON when the list below closes it, so its size and not its syntax sets
    // it apart.
    std::string huge = R"({"slots":[)" + record;
    while (huge.size() < 300000) huge += "," + record;
    // The bodies fail at different stages: nothing to read, nesting 100000 deep, slots of the
    // wrong type, excessive length, text cut short, an address that is a file, and lastly a proper
    // feed whose picture is cut off.
    for (const std::string& body :
         {std::string(), std::string(100000, '['), std::string(R"({"slots":{}})"), huge + "]}",
          R"({"slots":[)" + record, R"({"slots":[)" + slotRecord("1a", "a", "file:///etc/passwd") + "]}",
          R"({"slots":[)" + record + "]}"}) {
        server.serve("/ad/1.json", body);
        restart();
        EXPECT_TRUE(client->Main_VexaFailed() && client->Backscreen_VexaFailed()) << body.substr(0, 80);
    }
    // What is sent would be a good feed with a good picture; only the broken connection may make
    // it fail.
    server.breakOff("/ad/1.json", R"({"slots":[)" + serveSlot(server, "1a") + "]}");
    restart();
    EXPECT_TRUE(client->Main_VexaFailed() && client->Backscreen_VexaFailed());
    server.serve("/ad/1.json", "", 503);
    restart();
    // The game in 2a is the client's own, by its BundleID, so that screen has nothing left to
    // show. This must be reported without keeping the set from becoming ready.
    serveFeed(server, {slotRecord("2a", "own.game", ""), serveSlot(server, "1a")});
    // The feed is good again by now, but the failed set is loaded anew by this call, without a
    // restart.
    client->ResetMainBanners(-1);
    settle();
    EXPECT_TRUE(client->Main_VexaReady());
    EXPECT_THAT(collected(), HasSubstr("All games in slot installed (Main)"));
}

}  // namespace
}  // namespace adeda

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "services/promotion/m_vexa.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_feed.h"

namespace adeda {
namespace {

constexpr int kBannersOfEachShape = 7;  // as many as the newer client fetches of a shape
constexpr int kBannerWidth = 1919;
constexpr int kBannerHeight = 1199;
constexpr double kMostWallSeconds = 20;

/// A banner of the largest size taken, with grain enough to make a file of some 3 MB, as a photograph does.
std::string largeBanner(int number) {
    constexpr int kGrainLevels = 61;
    Texture picture(kBannerWidth, kBannerHeight);
    for (int y = 0; y < kBannerHeight; ++y) {
        for (int x = 0; x < kBannerWidth; ++x) {
            const int grain = ((x * 7919 + y * 104729) ^ (x * y)) % kGrainLevels;
            picture.setPixel(
                x, y, Color((x + number) % 251 / 250.0f, grain / (kGrainLevels - 1.0f), number / 14.0f));
        }
    }
    return picture.encodePng();
}

std::string feedOfLargeBanners(TestServer& server) {
    std::vector<std::string> slots;
    for (int shape = 1; shape <= 2; ++shape) {
        for (int i = 0; i < kBannersOfEachShape; ++i) {
            const std::string id = std::to_string(shape) + static_cast<char>('a' + i);
            const std::string path = "/uploads/adverts/" + id + ".png";
            server.serve(path, largeBanner(shape * kBannersOfEachShape + i));
            slots.push_back(slotRecord(id, "game." + id, server.url(path + "?7")));
        }
    }
    std::string list;
    for (const std::string& slot : slots) list += (list.empty() ? "" : ",") + slot;
    return R"({"slots":[)" + list + "]}";
}

/// Frames of 1/60 s, with a moment for the threads whenever a request or a decode is under way, until every
/// cached banner is ready. The longest in milliseconds.
double longestFrameUntilAllReady(Runtime& runtime, const Handle<MVexa>& client) {
    double longest = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    constexpr int kAll = 2 * kBannersOfEachShape;
    while ((client->cache.readyList.size() < kAll || http::busy()) && elapsed() < kMostWallSeconds) {
        const auto frameStart = std::chrono::steady_clock::now();
        runtime.runFrame();
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
        if (http::busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
}

/// The newer client starting with 14 of the largest banners in its cache, and a feed that answers (argument
/// 1) or is down (0). The figure that counts is `longestFrameMs`.
void startWithLargeCachedBanners(benchmark::State& state) {
    const bool feedAnswers = state.range(0) == 1;
    TestServer server(TestServer::Security::Tls);
    server.serve("/ad/1.json", feedOfLargeBanners(server));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TemporaryFolder data;
        Runtime runtime({.dataFolder = data.path()});
        application::settings().feedUrl = server.url();
        Handle<MVexa> client = scene::create("promotion")->add<MVexa>();
        longestFrameUntilAllReady(runtime, client);  // the first run fills the cache
        loop::notifyPause(true);
        destroyNow(client);
        runtime.runFrame();
        if (!feedAnswers) application::settings().feedUrl = "https://127.0.0.1:1";
        client = scene::create("promotion")->add<MVexa>();
        state.ResumeTiming();
        longest = std::max(longest, longestFrameUntilAllReady(runtime, client));
        state.counters["ready"] = static_cast<double>(client->cache.readyList.size());
    }
    state.counters["longestFrameMs"] = longest;
}
BENCHMARK(startWithLargeCachedBanners)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adeda

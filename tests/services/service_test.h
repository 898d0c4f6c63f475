#pragma once

#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "services/analytics/google_analytics.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_feed.h"

namespace adeda {

/// An engine whose services all point at one server on loopback.
class ServiceTest : public EngineTest {
protected:
    explicit ServiceTest(TestServer::Security security = TestServer::Security::Plain) : server(security) {
        application::settings().feedUrl = server.url();
        application::settings().adsUrl = server.url("/ads");
        application::settings().analyticsUrl = server.url("/collect");
        application::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        server.serve("/collect", "");
        spawn<GoogleAnalytics>();
    }

    /// Lets that much time pass, not counting what the requests take.
    void settle(double seconds = 1) {
        for (int frames = roundToInt(seconds * 60); frames > 0; --frames) {
            do {
                runtime.runFrame(http::busy() ? 1e-6 : 1.0 / 60);
                if (http::busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } while (http::busy());
        }
    }

    /// A single frame, however busy the requests are: `settle` runs on through frames while any is in flight.
    void oneFrame() {
        runtime.runFrame(1.0 / 60);
        if (http::busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Everything that the collector has got after one more dispatch.
    std::string collected() {
        settle(5.1);
        std::string all;
        for (const TestServer::Visit& post : server.visits("/collect")) all += post.body;
        return all;
    }

    TestServer server;
    std::vector<std::string> opened;
};

}  // namespace adeda

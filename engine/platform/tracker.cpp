/*
 * Gathers analytics hits in memory and posts them in batches as JSON. Each send call builds a hit
 * and hands it to the tracker's queue, which drops it when there is no collector address or the
 * user falls outside the sample. A system in the frame loop empties the queues that are due. A
 * queue joins the shared list in setUp; until then its hits wait unposted.
 */
#include "engine/platform/tracker.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"

namespace adeda {

using Json = nlohmann::json;

struct Tracker::Queue {
    // Queues outlive their trackers, so that the hits of the last moments are still posted at the exit.
    static inline std::vector<std::shared_ptr<Queue>> all;

    // The remainder runs from 0 to 99, so a sampleRate of 25 keeps remainders 0 to 24, 100 keeps
    // everyone and 0 no one.
    bool isSampled() {
        return static_cast<int>(std::hash<std::string>{}(fields[kUserIdField]) % 100) < settings.sampleRate;
    }

    void add(Json hit, std::initializer_list<std::pair<const char*, const Text&>> texts) {
        if (application::settings().analyticsUrl.empty() || !isSampled()) return;
        for (const auto& [key, text] : texts) {
            if (text) hit[key] = *text;
        }
        hit["time"] = static_cast<std::int64_t>(application::wallClock());
        // A full queue gives up its oldest hit for the new one.
        if (hits.size() >= kMostQueuedHits) hits.erase(hits.begin());
        hits.push_back(std::move(hit));
    }

    // While the latest post is under way nothing more is due, so hits pile up behind a slow
    // collector.
    bool isDue() const { return time::realNow() >= nextDispatch && (posts.empty() || posts.back()->isDone); }

    void dispatch() {
        // Moved on even with nothing to send, so an idle queue waits a full period before its next
        // look.
        nextDispatch = time::realNow() + settings.dispatchPeriod;
        if (hits.empty()) return;
        const Json message{{"property", settings.propertyId},
                           {"appName", settings.appName},
                           {"appId", settings.appId},
                           {"appVersion", settings.appVersion},
                           {"fields", fields},
                           {"hits", std::exchange(hits, {})}};
        // Several posts can be under way at once, because dispatchAll does not ask isDue.
        std::erase_if(posts, [](const http::RequestPointer& post) { return post->isDone; });
        // Texts from a server may be any bytes at all.
        posts.push_back(http::postJson(application::settings().analyticsUrl,
                                       message.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }

    Settings settings;
    std::map<std::string, std::string> fields;
    std::vector<Json> hits;
    std::vector<http::RequestPointer> posts;
    double nextDispatch = 0;
};

Tracker::Tracker() : queue_(std::make_shared<Queue>()) {}

Tracker::~Tracker() = default;

void Tracker::setUp(Settings settings) {
    queue_->settings = std::move(settings);
    queue_->nextDispatch = time::realNow() + queue_->settings.dispatchPeriod;
    // A count of 1 means that only the tracker holds the queue. The list's copy makes it 2, so a
    // second setUp does not list it again.
    if (queue_.use_count() == 1) Queue::all.push_back(queue_);
}

void Tracker::setField(const std::string& name, const std::string& value) {
    queue_->fields[name] = value;
}

void Tracker::sendScreenView(const Text& name) {
    if (name.value_or("").empty()) return log::info("A screen view without a name is not sent");
    queue_->add({{"type", "screen"}}, {{"name", name}});
}

void Tracker::sendEvent(const Text& category, const Text& action, const Text& label, std::int64_t value) {
    if (category.value_or("").empty() || action.value_or("").empty()) {
        return log::info("An event without a category or an action is not sent");
    }
    queue_->add({{"type", "event"}, {"value", value}},
                {{"category", category}, {"action", action}, {"label", label}});
}

void Tracker::sendException(const Text& description, bool fatal) {
    queue_->add({{"type", "exception"}, {"fatal", fatal}}, {{"description", description}});
}

void Tracker::install() {
    loop::addSystem(loop::Stage::Output, [] {
        for (const auto& queue : Queue::all) {
            if (queue->isDue()) queue->dispatch();
        }
    });
}

void Tracker::dispatchAll() {
    for (const auto& queue : Queue::all) queue->dispatch();
}

}  // namespace adeda

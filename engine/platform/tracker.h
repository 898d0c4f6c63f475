// The analytics client; docs/services.md has the protocol.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace adeda {

/// Queues the hits of one property and posts them to the collector each dispatch period. What cannot be sent
/// is lost. Without a collector's address it keeps and sends nothing.
class Tracker {
public:
    using Text = std::optional<std::string>;  ///< nothing leaves the hit's field unset

    struct Settings {
        std::string propertyId;
        std::string appName;
        std::string appId;
        std::string appVersion;
        int dispatchPeriod = 5;  ///< s
        int sampleRate = 100;    ///< percent of users who report
    };
    static constexpr const char* kUserIdField = "userId";
    static constexpr std::size_t kMostQueuedHits = 200;

    Tracker();
    ~Tracker();

    void setUp(Settings settings);
    /// Goes with every post from now on.
    void setField(const std::string& name, const std::string& value);

    /// A screen view without a name, or an event without a category or action, is logged and dropped.
    void sendScreenView(const Text& name);
    void sendEvent(const Text& category, const Text& action, const Text& label, std::int64_t value);
    void sendException(const Text& description, bool fatal);

    /// Joins the frame loop, for all trackers.
    static void install();
    /// Posts whatever any tracker still holds.
    static void dispatchAll();

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
};

}  // namespace adeda

// The ads client; docs/services.md has the protocol. Without an ads server's address nothing ever loads,
// fails or shows. Events come between frames, never from inside a call to an ad.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adeda {

struct AdRequest {
    std::vector<std::string> testDevices;
    std::optional<bool> childDirected;
};

enum class AdSize { Banner, MediumRectangle, Leaderboard, SmartBanner };
enum class AdPosition { Top, Bottom };
std::string nameOf(AdSize size);

struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;  ///< it was tapped, and its link opens
};

/// Destroying an ad takes it off the screen, without events.
class Ad {
public:
    ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdEvents& events();
    void load(const AdRequest& request);
    bool isLoaded() const;
    /// Nothing unless it is loaded.
    void show();

    /// Joins the frame loop, for all ads.
    static void install();

protected:
    struct State;
    explicit Ad(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

class BannerView : public Ad {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    void hide();
};

/// Covers the screen and suspends the game until its close button or the back key. Showing uses it up.
class InterstitialAd : public Ad {
public:
    explicit InterstitialAd(std::string unitId);
};

}  // namespace adeda

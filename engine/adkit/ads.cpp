/*
 * Takes an ad from request to screen. load() asks for an offer, and State::update(), run by the
 * system that install() adds, carries it on through the offer, the picture's bytes and the
 * decoding to a finished texture. show() then builds a view and close() removes it. Events without
 * a message wait in `eventsDue` for update() to deliver them, while a failure is reported as soon
 * as update() meets it. An Ad owns its State; the list of all ads holds weak references.
 */
#include "engine/adkit/ads.h"

#include <array>
#include <utility>

#include "engine/adkit/ad_picture.h"
#include "engine/adkit/ad_views.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/json_record.h"
#include "engine/scene/loop.h"

namespace adeda {

struct Ad::State {
    using Event = std::function<void()> AdEvents::*;
    static inline std::vector<std::weak_ptr<State>> all;

    // The constructors fill the first three fields by position, so their order matters.
    std::string unitId;
    std::optional<AdSize> bannerSize;  ///< nothing for an interstitial
    AdPosition position = AdPosition::Top;

    AdEvents events;
    std::vector<Event> eventsDue;
    http::RequestPointer offerRequest;
    http::RequestPointer pictureRequest;
    std::shared_ptr<PictureDecoding> decoding;
    std::string link;
    Ref<Texture> picture;
    Handle<SceneObject> view;

    std::string offerUrl(const AdRequest& request) const {
        std::string url = application::settings().adsUrl;
        url += (url.find('?') == std::string::npos ? "?unit=" : "&unit=") + http::escaped(unitId);
        url += "&format=" + (bannerSize ? nameOf(*bannerSize) : "Interstitial");
        for (const std::string& device : request.testDevices) url += "&test_device=" + http::escaped(device);
        // An unset value sends nothing, which is distinct from sending 0.
        if (request.childDirected) url += *request.childDirected ? "&child_directed=1" : "&child_directed=0";
        return url;
    }

    void update() {
        // The field is emptied before the answer is handled: a failure handler may call load(),
        // and the request that starts must not be wiped afterwards.
        if (offerRequest && offerRequest->isDone) takeOffer(*std::exchange(offerRequest, nullptr));
        if (pictureRequest && pictureRequest->isDone) takePicture(*std::exchange(pictureRequest, nullptr));
        if (decoding && decoding->isDone()) takeDecoded(std::exchange(decoding, nullptr)->take());
        if (view && !bannerSize && input::keyWentDown(Key::Escape)) close();
        // The list is taken whole, so an event queued by a handler waits for the next update.
        for (const Event event : std::exchange(eventsDue, {})) {
            // A copy, since the handler may destroy the ad.
            if (const auto handler = events.*event) handler();
        }
    }

    void takeOffer(const http::Request& answer) {
        if (!answer.error.empty()) return fail(answer.error);
        const std::optional<JsonRecord> offer = JsonRecord::parse(answer.body);
        if (!offer || offer->text("image").empty()) return fail("No ad to show");
        link = offer->text("link");
        pictureRequest = http::get(offer->text("image"));
    }

    void takePicture(const http::Request& answer) {
        if (!answer.error.empty()) return fail(answer.error);
        decoding = decodeAdPictureLater(answer.body);
    }

    void takeDecoded(Ref<Texture> decoded) {
        if (!decoded) return fail("Not a picture");
        picture = std::move(decoded);
        eventsDue.push_back(&AdEvents::loaded);
    }

    void fail(const std::string& message) const {
        if (const auto handler = events.failedToLoad) handler(message);
    }

    // A banner keeps its picture and can be shown again after hide(); an interstitial gives its
    // picture away, so isLoaded() is false until another load finishes. The callbacks hold a bare
    // `this`, so the view must not outlive the state: ~Ad() closes it.
    void open() {
        const auto onTap = [this] {
            eventsDue.push_back(&AdEvents::leavingApplication);
            application::openUrl(link);
        };
        if (bannerSize) {
            view = makeBannerView(picture, *bannerSize, position, onTap);
        } else {
            view = makeInterstitialView(std::exchange(picture, nullptr), onTap, [this] { close(); });
            loop::setSuspended(true);
        }
        eventsDue.push_back(&AdEvents::opening);
    }

    void close() {
        if (!view) return;
        destroyNow(view);
        // A banner never suspended the loop, so closing one must not resume it under an open
        // interstitial.
        if (!bannerSize) loop::setSuspended(false);
        eventsDue.push_back(&AdEvents::closed);
    }
};

std::string nameOf(AdSize size) {
    // In the order of AdSize, whose value is the index.
    constexpr std::array kNames{"Banner", "MediumRectangle", "Leaderboard", "SmartBanner"};
    return kNames[static_cast<int>(size)];
}

Ad::Ad(std::shared_ptr<State> state) : state_(std::move(state)) {
    State::all.push_back(state_);
}

Ad::~Ad() {
    state_->close();
    // close() may just have queued `closed`; without handlers, neither it nor any other event
    // still due is delivered.
    state_->events = {};
}

AdEvents& Ad::events() {
    return state_->events;
}

void Ad::load(const AdRequest& request) {
    if (application::settings().adsUrl.empty()) return;
    // Dropping the old picture and any step under way leaves only the latest request to finish. A
    // view already on screen stays up.
    state_->picture = nullptr;
    state_->pictureRequest = nullptr;
    state_->decoding = nullptr;
    state_->offerRequest = http::get(state_->offerUrl(request));
}

bool Ad::isLoaded() const {
    return static_cast<bool>(state_->picture);
}

void Ad::show() {
    if (isLoaded() && !state_->view) state_->open();
}

void Ad::install() {
    loop::addSystem(loop::Stage::Input, [] {
        std::erase_if(State::all, [](const auto& ad) { return ad.expired(); });
        // By index, with the size read afresh: a handler may create an ad, which grows the list
        // and could invalidate iterators. The lock keeps the state alive when a handler destroys
        // its own ad.
        for (std::size_t i = 0; i < State::all.size(); ++i) {
            if (const auto ad = State::all[i].lock()) ad->update();
        }
    });
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : Ad(std::make_shared<State>(State{std::move(unitId), size, position})) {}

void BannerView::hide() {
    state_->close();
}

InterstitialAd::InterstitialAd(std::string unitId) : Ad(std::make_shared<State>(State{std::move(unitId)})) {}

}  // namespace adeda

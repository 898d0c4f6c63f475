/*
 * Fetches the promotion feed, brings in the images of its slots and hands out ready ones by shape.
 * It loads the saved cache first, then tries the feed up to three times, and ends in READY with
 * the feed's slots or in READY_CACHEONLY with the saved ones. Downloads wait in a pending list for
 * one of two places, while pictures from cached files are decoded apart and handed over in order.
 * Both ways end in the cache's ready list, from which getAdSlot picks.
 */
#include "services/promotion/m_vexa.h"

#include "engine/adkit/ad_picture.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "services/analytics/google_analytics.h"

namespace adeda {
namespace {

// Searched for in the body, since an answer without a transport error can still carry this text.
constexpr std::string_view kServerError = "There was an error";
constexpr int kFeedTries = 3;
constexpr float kFeedRetrySeconds = 5;
constexpr int kImagesPerShape = 5;
constexpr int kTransfersAtOnce = 2;
constexpr int kSimulatedTries = 2;
constexpr float kSimulatedRetrySeconds = 6;
constexpr float kSecondsBetweenImages = 0.25f;

bool isReadyAs(const Advert& ad, AdType shape) {
    return ad.textureReady() && ad.typeInt() == static_cast<int>(shape);
}

// An empty string means no error. The transport error is tested first, because the body says
// little once the transfer has failed.
std::string imageError(const http::Request& answer) {
    if (!answer.error.empty()) return "Image download error! " + answer.error;
    if (text::contains(answer.body, kServerError)) return "Image download error! Serverside system error!";
    return answer.body.empty() ? "Image download error! Empty result!" : "";
}

}  // namespace

ADEDA_COMPONENT(MVexa);

void MVexa::onFirstFrame() {
    if (Instance) {
        // The first instance stays published; a later one switches its own object off and starts
        // no download.
        log::info("Disabling duplicate MVexa instance: " + name());
        return object().setActive(false);
    }
    Instance = this;
    JSONURL = feed::withHttps(JSONURL.empty() ? feed::address() : JSONURL);
    // With no feed the state stays INIT, so onAppPause does not save either.
    if (JSONURL.empty()) return;
    myState = State::CACHE;
    // Loaded before the feed is asked for, so that both ContinueOnline and ContinueOffline have
    // the saved slots to work on.
    cache = MVexaCache::LoadFromDisk();
    myState = State::JSON;
    startRoutine(DownloadJSON());
}

// Takes up cached pictures that are still queued when the component is enabled again and no
// hand-over is running.
void MVexa::onEnable() {
    startHandingOver();
}

void MVexa::onAppPause(bool paused) {
    // Before the snapshot is loaded, saving would put an empty one in its place.
    if (paused && !dbg_doNotSaveOnExit && myState != State::INIT) cache.SaveToDisk(true);
}

Routine MVexa::DownloadJSON() {
    if (dbg_simulateNoConnection) co_return ContinueOffline();
    myState = State::JSON;
    // No network counts as a failed try without a request being sent.
    if (http::internetReachable() && !angryGremlin()) {
        const http::RequestPointer request = http::get(JSONURL);
        co_await waitUntil([&request] { return request->isDone; });
        const std::string error = readFeed(*request);
        if (error.empty()) co_return ContinueOnline();
        LogError(error, false);
    }
    startRoutine(Retry());
}

// Returns an empty string on success and leaves the parsed lists in slotDataLists for
// ContinueOnline. A feed with no slots is an error even if it has containers.
std::string MVexa::readFeed(const http::Request& answer) {
    if (!answer.error.empty() || angryGremlin()) return "JSON download error! " + answer.error;
    if (text::contains(answer.body, kServerError) || angryGremlin()) {
        return "JSON download error! Serverside system error!";
    }
    if (answer.body.empty() || angryGremlin()) return "JSON download error! Empty JSON!";
    // The addresses are changed in the raw text, so every slot field is covered before it is
    // parsed.
    slotDataLists = feed::parse(feed::withHttps(answer.body));
    if (!slotDataLists) return "Slot list was null!";
    return slotDataLists->slots.empty() ? "Downloaded slot list, but data was empty" : "";
}

Routine MVexa::Retry() {
    Log("No internet connectivity - retrying in 5");
    myState = State::RETRYING;
    // With retries starting at 0, the first two failures wait 5 s each and the third goes offline,
    // so a dead feed costs three tries and two waits.
    if (++retries >= kFeedTries) co_return ContinueOffline();
    co_await waitRealSeconds(kFeedRetrySeconds);
    startRoutine(DownloadJSON());
}

void MVexa::ContinueOnline() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): reached only with a parsed list
    cache.ProcessSlotData(slotDataLists->slots, kImagesPerShape);
    myState = State::READY;
}

void MVexa::ContinueOffline() {
    cache.SetOfflineMode();
    myState = State::READY_CACHEONLY;
}

// Needs a free place and a position among the first two in line. With A and B loading and C, D and
// E pending, nothing starts; once A ends, C or D may go, but E at index 2 may not overtake them.
bool MVexa::mayStartDownload(const std::shared_ptr<Advert>& ad) const {
    return countOf(dbg_activeAdDownloads) < kTransfersAtOnce &&
           indexOf(dbg_pendingAdDownloads, ad) < kTransfersAtOnce;
}

// The pointer is taken by value, so the coroutine owns a share of the slot and keeps it alive
// through the waits.
Routine MVexa::DownloadAdvert(std::shared_ptr<Advert> inAd) {
    // A slot that is already waiting or loading is not fetched twice.
    if (holds(dbg_pendingAdDownloads, inAd) || holds(dbg_activeAdDownloads, inAd)) co_return;
    dbg_pendingAdDownloads.push_back(inAd);
    if (!mayStartDownload(inAd)) inAd->setMyState(Advert::AdState::QUEUED);
    while (!mayStartDownload(inAd)) co_await waitEndOfFrame();

    inAd->setMyState(Advert::AdState::DOWNLOADING);
    // The move from pending to active happens without a wait in between, so other waiting
    // downloads do not see a wrong count.
    std::erase(dbg_pendingAdDownloads, inAd);
    dbg_activeAdDownloads.push_back(inAd);
    const http::RequestPointer request = http::get(inAd->imgURL);
    co_await waitUntil([&request] { return request->isDone; });

    if (const std::string error = imageError(*request); !error.empty()) {
        analytics::promotionError(error);
        std::erase(dbg_activeAdDownloads, inAd);
        co_return;
    }
    // Gives null when the bytes are no picture, which DownloadComplete turns into FAILED.
    const std::shared_ptr<PictureDecoding> decoding = decodeAdPictureLater(request->body);
    co_await waitUntil([&decoding] { return decoding->isDone(); });
    if (angryGremlin()) {
        // Leaves the list before the wait. Otherwise the restarted download would be turned away
        // as a duplicate, and its place would stay taken meanwhile.
        std::erase(dbg_activeAdDownloads, inAd);
        // The first simulated failure makes the count 1 and tries again after 6 s; the second
        // makes it 2 and does not.
        if (++inAd->downloadAttempts < kSimulatedTries) {
            co_await waitRealSeconds(kSimulatedRetrySeconds);
            startRoutine(DownloadAdvert(inAd));
            co_return;
        }
        inAd->DownloadFailed();
    }
    inAd->DownloadComplete(*request, decoding->take());
    // The place is held a quarter of a second longer, which spaces out the downloads that wait for
    // it.
    co_await waitSeconds(kSecondsBetweenImages);
    std::erase(dbg_activeAdDownloads, inAd);
    cache.SaveToDisk();
}

void MVexa::LoadCachedPicture(std::shared_ptr<Advert> inAd) {
    // The file name is read before inAd is moved into the queue below.
    std::shared_ptr<PictureDecoding> decoding = decodeAdFileLater(inAd->myFilename());
    cachedPictures_.push_back({std::move(inAd), std::move(decoding)});
    startHandingOver();
}

void MVexa::startHandingOver() {
    // At most one hand-over runs at a time; pictures queued meanwhile are picked up by its loop.
    if (!cachedPictures_.empty() && !handOver_.running()) handOver_ = startRoutine(HandOverCachedPictures());
}

Routine MVexa::HandOverCachedPictures() {
    // As a downloaded picture does, a cached one arrives a frame or more after it was asked for, however fast
    // its decoding was.
    co_await waitEndOfFrame();
    while (!cachedPictures_.empty()) {
        // Strict order: a picture whose decoding is done still waits for those ahead of it.
        co_await waitUntil([this] { return cachedPictures_.front().decoding->isDone(); });
        // Taken off the queue before use, because useCachedPicture can start a download, and work
        // started there must not find this entry still in front.
        const CachedPicture next = std::move(cachedPictures_.front());
        cachedPictures_.pop_front();
        useCachedPicture(next.ad, next.decoding->take());
    }
}

void MVexa::useCachedPicture(const std::shared_ptr<Advert>& ad, Ref<Texture> picture) {
    if (ad->myState() != Advert::AdState::READY_FROMCACHE) return;  // fetched anew in the meantime
    if (ad->useTexture(std::move(picture))) return AddToReadyList(ad);
    LogError("Slot " + ad->slotid + " has a cached file that cannot be read or is no picture", false);
    ad->setMyState(Advert::AdState::FAILED);
    // Fetched again, as a missing file would have been, while the feed's downloads are under way.
    if (myState != State::READY) return;
    // Released before it is claimed again for the same shape, under the same limit of five. If the
    // claim is refused, the slot stays FAILED.
    cache.releaseImage(ad->typeInt());
    if (cache.claimDownload(ad->typeInt(), kImagesPerShape)) {
        startRoutine(DownloadAdvert(ad));
    }
}

std::shared_ptr<Advert> MVexa::getAdSlot(int inSlot, AdType inType,
                                         const std::shared_ptr<Advert>& excludeMe) {
    // excludeMe matters for a random pick only; a numbered pick ignores it.
    if (inSlot == -1) return getRandomAd(inType, excludeMe);
    for (const auto& ad : cache.readyList) {
        // Counts ready ads of this shape from 0. With square, tall, square in the list, slot 1 of
        // SQUARE is the third entry, since the tall one fails the first test and does not lower
        // inSlot. A number past the end gives null.
        if (isReadyAs(*ad, inType) && inSlot-- == 0) return ad;
    }
    return nullptr;
}

std::shared_ptr<Advert> MVexa::getRandomAd(AdType inType, const std::shared_ptr<Advert>& excludeMe) {
    for (const auto& ad : MVexaCache::shuffleAndFilterList(cache.readyList)) {
        if (isReadyAs(*ad, inType) && ad != excludeMe) return ad;
    }
    if (!excludeMe) return nullptr;
    log::info("Couldn't find another suitable ad!");
    // Asked again without the exclusion, so a sole ready ad is repeated rather than nothing shown.
    // With excludeMe null the second call cannot recurse further.
    return getRandomAd(inType, nullptr);
}

void MVexa::OnImpression(const std::string& packageName, bool isBackscreen) {
    analytics::promotionEvent(
        "Vexa Views (mvexa)",
        application::settings().identifier + " " + (isBackscreen ? "(backscreen)" : "(main)"), packageName);
}

void MVexa::Log(const std::string& inString) {
    log::info("MVexa: " + inString);
}

void MVexa::LogError(const std::string& inString, bool isFatal) {
    const std::string line = "MVexa: " + inString + " (fatal=" + text::boolean(isFatal) + ")";
    log::error(line);
    // The tracker receives the line as non-fatal, so isFatal shows in the text alone.
    analytics::promotionError(line);
}

std::int64_t MVexa::timestamp() {
    return static_cast<std::int64_t>(application::wallClock());
}

bool MVexa::angryGremlin() {
    // True only in test mode, for draws above 80, roughly one in five. Each call draws anew, so a
    // caller that needs the same answer twice must keep it.
    if (!Instance || !Instance->dbg_gremlinIsAwake || random::range(0, 100) <= 80) return false;
    log::error("Angry Gremlin! - the next error MAY be simulated");
    return true;
}

}  // namespace adeda

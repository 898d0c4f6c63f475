/*
 * Fetches the banner feeds, picks slots and hands them to the image loader, separately for the
 * main and the back-screen set. Each fetch downloads its feed just once and keeps the parsed
 * slots, so resets and second passes choose again from memory. When too few games pass the
 * filters, a fetch starts itself once more with installed ones allowed. The flags `ready` and
 * `failed` steer this: while both are false, a reset is ignored.
 */
#include "services/promotion/vexa_manager.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "services/analytics/google_analytics.h"
#include "services/android/jar_loader.h"

namespace adeda {
namespace {

// Takes the pointer by value, so the routine itself keeps the request alive until it is done; the
// answer is not read.
Routine holdUntilDone(http::RequestPointer request) {
    co_await waitUntil([&request] { return request->isDone; });
}

// Checks in order of precedence: the request's own error, an error message delivered as the body,
// then an empty body. An empty result means that the body can be parsed.
std::string feedError(const http::Request& answer) {
    if (!answer.error.empty()) return answer.error;
    if (text::contains(answer.body, "There was an error with the system! Please try again later.")) {
        return "Vexa system error";
    }
    return answer.body.empty() ? "Vexa JSON Empty! Could not retrieve JSON data.." : "";
}

}  // namespace

ADEDA_COMPONENT(Vexa_Manager);

// Leaves `feed` alone, so the next fetch needs no download, and `lastUpdated` too, so the old time
// stands until new banners arrive.
void Vexa_Manager::BannerSet::clear() {
    ready = failed = false;
    links.clear();
    imageUrls.clear();
    textures.clear();
}

void Vexa_Manager::BannerSet::add(const JSON_SlotData& slot) {
    links.push_back(slot.adurl);
    imageUrls.push_back(slot.imgurl);
}

void Vexa_Manager::onCreate() {
    // The first manager stays. A later one leaves before it can overwrite `Instance`.
    if (Instance) {
        DebugLog("Another Vexa Manager tried to create an instance but one already exists!");
        return destroyNow(this);
    }
    Instance = this;
    // Has to happen before the first frame, which starts a fetch only for an address that is not
    // empty.
    if (Vexa_AdURL.empty()) Vexa_AdURL = feed::address();
    if (Vexa_AdURL_Backscreen.empty()) Vexa_AdURL_Backscreen = feed::address();
    if (BundleID == kUnsetBundleID)
        analytics::promotionError("Vexa bundle identifier not set in an APK build!");
    DebugLog("Quillmoor Vexa [Version: " + std::to_string(VexaVersion) + "]", true);
}

void Vexa_Manager::onFirstFrame() {
    UpdateInstalledPackages();
    // Without a feed a set stays idle for good, and resets pass it by.
    if (!Vexa_AdURL.empty()) startRoutine(FetchMainBanners({}));
    if (!Vexa_AdURL_Backscreen.empty()) startRoutine(FetchBackscreenBanners(false));
    if (!InstalledApps.empty() && LogAllOtherAppsInstalled) reportInstalledApps();
}

void Vexa_Manager::UpdateInstalledPackages() {
    DebugLog("Updating Installed packages!");
    InstalledApps.clear();
    const std::string list = JarLoader::GetPackageList("com.quillmoor.");
    const std::string_view names = text::trimmed(list);
    // The last character is cut off as the closing separator: "a,b," gives a and b. For an empty
    // list `size() - 1` wraps to the largest value, which `substr` clamps, so nothing is added.
    // `names` only views `list`, which must outlive it.
    for (const std::string& piece : text::split(names.substr(0, names.size() - 1), ',')) {
        if (!text::trimmed(piece).empty()) InstalledApps.emplace_back(text::trimmed(piece));
    }
    if (!InstalledApps.empty()) return;
    const char* message =
        list.empty() ? "Installed package list was null or empty!" : "Installed package array length was 0";
    DebugLog(message);
    analytics::promotionError(message);
}

void Vexa_Manager::reportInstalledApps() const {
    for (const std::string& package : InstalledApps) {
        analytics::promotionEvent("Other Quillmoor games installed", BundleID, package);
    }
    // The events above go out on each report, but the total is sent once, and the stored
    // preference remembers that across runs.
    if (prefs::has("VexaTotalGamesLogged")) return;
    analytics::promotionEvent("Total Quillmoor games installed", std::to_string(InstalledApps.size()));
    prefs::setInt("VexaTotalGamesLogged", 1);
}

void Vexa_Manager::ResetMainBanners(int /*SlotID*/) {
    if (!main_.ready && !main_.failed) return;
    DebugLog("Resetting main banners");
    // Clearing also lowers both flags, so further resets are ignored until this fetch has ended.
    main_.clear();
    startRoutine(FetchMainBanners({}));
}

void Vexa_Manager::ResetBackscreenBanners() {
    if (!backscreen_.ready && !backscreen_.failed) return;
    DebugLog("Resetting backscreen banners");
    backscreen_.clear();
    startRoutine(FetchBackscreenBanners(false));
}

// An empty vector marks the first pass; otherwise it holds the flags from `findEmptyScreens` for
// the screens that may include installed games.
Routine Vexa_Manager::FetchMainBanners(std::vector<bool> SkipInstalledCheck) {
    const bool isRerun = !SkipInstalledCheck.empty();
    traceFetch("Fetching main banners..", isRerun);
    // The reversal belongs to the download: slots 1, 2, 3 are kept as 3, 2, 1, and a later pass
    // must not turn them round again.
    if (!MainRootNode) {
        const http::RequestPointer wwwJSON = http::get(Vexa_AdURL);
        co_await waitUntil([&wwwJSON] { return wwwJSON->isDone; });
        if (!readFeed(main_, *wwwJSON)) co_return;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): readFeed has filled it
        std::ranges::reverse(*MainRootNode);
    }
    if (!hasSlots(main_)) co_return;

    const std::vector<Vexa_Grouping> groupings = groupByScreen(SkipInstalledCheck);
    // A screen that is empty even with the installed games has nothing to gain from another run.
    if (const auto emptyScreens = findEmptyScreens(groupings); !isRerun && holds(emptyScreens, true)) {
        // Neither flag is set at this point, so the set still counts as being fetched while the
        // second pass takes over.
        startRoutine(FetchMainBanners(emptyScreens));
        co_return;
    }
    chooseMainBanners(groupings, SkipInstalledCheck);
    startRoutine(loadImages(main_, countOf(Main_BannerURLs)));
}

Routine Vexa_Manager::FetchBackscreenBanners(bool SkipInstalledCheck) {
    traceFetch("Fetching backscreen banners..", SkipInstalledCheck);
    if (!BackscreenRootNode) {
        const http::RequestPointer wwwJSON = http::get(Vexa_AdURL_Backscreen);
        co_await waitUntil([&wwwJSON] { return wwwJSON->isDone; });
        if (!readFeed(backscreen_, *wwwJSON)) co_return;
    }
    if (!hasSlots(backscreen_)) co_return;

    gatherBackscreenBanners(SkipInstalledCheck);
    // With a limit of 3 and two banners found, the first pass gives way to a second one that
    // includes installed games. That second pass accepts whatever number it finds.
    if (!SkipInstalledCheck && countOf(Backscreen_BannerURLs) < Backscreen_AdLimit) {
        const std::string category =
            "Less than " + std::to_string(Backscreen_AdLimit) + " games in slot installed (Backscreen)";
        DebugLog(category);
        analytics::promotionEvent(category, Vexa_AdURL);
        // Empties the lists that the first pass has filled, since `add` appends to them.
        backscreen_.clear();
        startRoutine(FetchBackscreenBanners(true));
        co_return;
    }
    shuffleBackscreenBanners();
    // The limit may exceed what was found even now: limit 3 with two banners loads two.
    startRoutine(loadImages(backscreen_, std::min(Backscreen_AdLimit, countOf(Backscreen_BannerURLs))));
}

void Vexa_Manager::traceFetch(const std::string& what, bool isRerun) const {
    DebugLog(what + (isRerun ? "(This is a re-run to include apps already installed)" : ""));
}

bool Vexa_Manager::readFeed(BannerSet& set, const http::Request& wwwJSON) {
    if (const std::string error = feedError(wwwJSON); !error.empty()) {
        analytics::promotionEvent("Vexa JSON Download error (" + set.title + ")", error);
    } else if (auto document = feed::parse(wwwJSON.body)) {
        set.feed = std::move(document->slots);
    }
    // Judged by the slots alone, so a body that does not parse fails the set just as a download
    // error does.
    set.failed = !set.feed;
    return !set.failed;
}

// A feed that parsed but lists no slots fails here. Otherwise the flag is lowered and the set goes
// on as being fetched.
bool Vexa_Manager::hasSlots(BannerSet& set) {
    set.failed = !set.feed || set.feed->empty();
    if (set.failed) analytics::promotionEvent("Vexa error (" + set.title + ")", "Slot empty!");
    return !set.failed;
}

void Vexa_Manager::OnVexaComplete() {
    DebugLog("A set of Vexa ads has completed loading!");
    // Cleaning needs both sets ready at the same time, so a failed or idle set puts it off.
    if (main_.ready && backscreen_.ready && !cleanedUp_) CleanOldCacheData();
}

std::string Vexa_Manager::GetAdURL(int bannerIndex, bool isBackscreen) const {
    DebugLog(fmt::format("GetAdURL requested! bannerIndex:{}, isBackscreen:{}", bannerIndex,
                         text::boolean(isBackscreen)));
    // Banners count from 1: number 1 reads place 0, and number 0 becomes place -1, which yields an
    // empty link.
    std::string url = elementOrEmpty((isBackscreen ? backscreen_ : main_).links, bannerIndex - 1);
    if (AppendReferralData && !url.empty()) {
        // The referrer's inner "=" and "&" are percent-encoded so that it stays one parameter;
        // decoded it reads utm_source=vexa_main&utm_medium= and the bundle. The leading "&" relies
        // on the link already having a query.
        url += std::string("&referrer=utm_source%3D") + (isBackscreen ? "vexa_backscreen" : "vexa_main") +
               "%26utm_medium%3D" + BundleID;
    }
    DebugLog("GetAdURL return URL: " + url);
    return url;
}

Ref<Texture> Vexa_Manager::GetAdTexture(int bannerIndex, bool isBackscreen) const {
    DebugLog(fmt::format("GetAdTexture requested! bannerIndex:{}, isBackscreen:{}", bannerIndex,
                         text::boolean(isBackscreen)));
    Ref<Texture> texture = elementOrEmpty((isBackscreen ? backscreen_ : main_).textures, bannerIndex - 1);
    // Each call that finds a texture sends a view event, labelled with the full link, while a null
    // result sends none.
    if (texture && LogVexaViews) {
        analytics::promotionEvent("Vexa Views", BundleID + " " + (isBackscreen ? "(backscreen)" : "(main)"),
                                  GetAdURL(bannerIndex, isBackscreen));
    }
    return texture;
}

void Vexa_Manager::ProcessRequest(const std::string& url) {
    startRoutine(holdUntilDone(http::get(url)));
}

void Vexa_Manager::DebugLog(const std::string& Message, bool ForceShow) const {
    if (DebugLogging || ForceShow) log::info("VexaLOG " + Message);
}

}  // namespace adeda

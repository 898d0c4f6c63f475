#pragma once

#include <map>

#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "services/promotion/feed.h"

namespace adeda {

class Texture;

/// The slots of one screen number that passed the filters.
struct Vexa_Grouping {
    int ScreenID = 0;
    std::vector<std::string> SlotIDs;
};

/// The older cross-promotion client. It keeps two sets of banners, numbered from 1: the main set, one for
/// each screen of the feed in rotation, for the billboards; and a few at random from screen 1 for the back
/// screen.
class Vexa_Manager : public Component {
public:
    static inline Handle<Vexa_Manager> Instance;
    static constexpr const char* kUnsetBundleID = "com.quillmoor.GameNameHere";

    // Settings

    std::string BundleID = kUnsetBundleID;
    std::string AppVersion = "1.00";
    int VexaVersion = 11;
    std::vector<int> includedScreenIDs;  ///< the main banners whose images are loaded; empty for all
    std::string Vexa_AdURL;              ///< empty for the build's feed, like the next
    std::string Vexa_AdURL_Backscreen;
    int Backscreen_AdLimit = 3;
    bool UseCaching = true;
    bool DebugLogging = false;
    bool AppendReferralData = true;
    bool LogAllOtherAppsInstalled = false;
    bool LogVexaViews = true;

    // The sets. One that is neither ready nor failed is being fetched.

    std::vector<std::string> Main_BannerURLs;
    std::vector<std::string> Main_BannerImageURLs;
    std::vector<Ref<Texture>> Main_BannerTextures;
    std::vector<std::string> Backscreen_BannerURLs;
    std::vector<std::string> Backscreen_BannerImageURLs;
    std::vector<Ref<Texture>> Backscreen_BannerTextures;
    std::vector<std::string> InstalledApps;

    bool Main_VexaReady() const { return main_.ready; }
    bool Main_VexaFailed() const { return main_.failed; }
    double MainLastUpdated() const { return main_.lastUpdated; }  ///< game time
    bool Backscreen_VexaReady() const { return backscreen_.ready; }
    bool Backscreen_VexaFailed() const { return backscreen_.failed; }
    double BackscreenLastUpdated() const { return backscreen_.lastUpdated; }

    /// Each does nothing while its set is being fetched.
    void ResetMainBanners(int SlotID);
    void ResetBackscreenBanners();
    /// Empty, or null, for a number outside the set.
    std::string GetAdURL(int bannerIndex, bool isBackscreen) const;
    Ref<Texture> GetAdTexture(int bannerIndex, bool isBackscreen) const;

    void UpdateInstalledPackages();
    void ProcessRequest(const std::string& url);
    void DebugLog(const std::string& Message, bool ForceShow = false) const;

    // The image cache, by an image's address without its query

    std::map<std::string, int> CachedURLs;
    std::map<std::string, Ref<Texture>> CachedTextures;

    bool NeedToDownload(const std::string& url, int TimeStamp) const;
    void SetCachedTexture(const std::string& url, int TimeStamp, Ref<Texture> DLTexture);
    void CleanOldCacheData();

    void storedFields(Fields& f) override {
        f(BundleID, AppVersion, VexaVersion, includedScreenIDs, Vexa_AdURL, Vexa_AdURL_Backscreen,
          Backscreen_AdLimit);
        f(UseCaching, DebugLogging, AppendReferralData, LogAllOtherAppsInstalled, LogVexaViews);
    }
    void onCreate() override;
    void onFirstFrame() override;

private:
    using Slots = std::vector<JSON_SlotData>;

    /// What the two fetches have in common.
    struct BannerSet {
        const std::string title;
        const std::string& feedUrl;
        std::optional<Slots>& feed;
        std::vector<std::string>& links;
        std::vector<std::string>& imageUrls;
        std::vector<Ref<Texture>>& textures;
        bool ready = false;
        bool failed = false;
        double lastUpdated = 0;

        void clear();
        void add(const JSON_SlotData& slot);
    };

    // vexa_manager.cpp
    Routine FetchMainBanners(std::vector<bool> SkipInstalledCheck);
    Routine FetchBackscreenBanners(bool SkipInstalledCheck);
    void traceFetch(const std::string& what, bool isRerun) const;
    bool readFeed(BannerSet& set, const http::Request& wwwJSON);
    static bool hasSlots(BannerSet& set);
    void reportInstalledApps() const;
    void OnVexaComplete();

    // vexa_manager_selection.cpp
    bool passesFilters(const JSON_SlotData& slot, bool includeInstalled) const;
    std::vector<Vexa_Grouping> groupByScreen(const std::vector<bool>& skipInstalledCheck) const;
    std::vector<bool> findEmptyScreens(const std::vector<Vexa_Grouping>& groupings) const;
    void chooseMainBanners(const std::vector<Vexa_Grouping>& groupings,
                           const std::vector<bool>& skipInstalledCheck);
    void gatherBackscreenBanners(bool skipInstalledCheck);
    void shuffleBackscreenBanners();

    // vexa_manager_images.cpp
    struct ImageFetch;
    Routine loadImages(BannerSet& set, int count);
    ImageFetch requestImage(const BannerSet& set, const std::string& imageUrl, bool allowCache) const;
    Ref<Texture> receiveImage(const BannerSet& set, const ImageFetch& fetch, Ref<Texture> picture);

    std::optional<Slots> MainRootNode;  ///< in the reverse of the feed's order
    std::optional<Slots> BackscreenRootNode;
    BannerSet main_{"Main",          Vexa_AdURL,           MainRootNode,
                    Main_BannerURLs, Main_BannerImageURLs, Main_BannerTextures};
    BannerSet backscreen_{"Backscreen",          Vexa_AdURL_Backscreen,      BackscreenRootNode,
                          Backscreen_BannerURLs, Backscreen_BannerImageURLs, Backscreen_BannerTextures};
    bool cleanedUp_ = false;
};

}  // namespace adeda

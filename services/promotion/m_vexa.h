#pragma once

#include <deque>

#include "engine/adkit/ad_picture.h"
#include "engine/scene/component.h"
#include "services/promotion/m_vexa_cache.h"

namespace adeda {

/// The newer cross-promotion client, which feeds the menus' banners. It fetches the feed once in a run, and
/// without one goes on with the images that it has cached.
class MVexa : public Component {
public:
    enum class State {
        INIT,
        CACHE,
        INSTALLEDPACKAGES,
        JSON,
        RETRYING,
        UNUSED,
        DOWNLOADING,
        READY,
        READY_CACHEONLY
    };

    static inline Handle<MVexa> Instance;

    std::string JSONURL;                     ///< empty for the build's feed; always fetched as https
    std::vector<std::string> installedApps;  ///< packages in lower case that are never shown
    bool dbg_gremlinIsAwake = false;         ///< simulates failures at random
    bool dbg_simulateNoConnection = false;
    bool dbg_alwaysDownloadAllTextures = false;
    bool dbg_doNotSaveOnExit = false;

    State myState = State::INIT;
    MVexaCache cache;
    int retries = 0;
    std::optional<JSON_SlotData_Lists> slotDataLists;
    AdvertList dbg_pendingAdDownloads;
    AdvertList dbg_activeAdDownloads;
    std::vector<Ref<Texture>> dbg_loadedTextures;

    /// `inSlot` is a place among the ready ads of that shape, or -1 for a random one. Null when there is
    /// none.
    std::shared_ptr<Advert> getAdSlot(int inSlot, AdType inType, const std::shared_ptr<Advert>& excludeMe);
    std::shared_ptr<Advert> getRandomAd(AdType inType, const std::shared_ptr<Advert>& excludeMe);
    static void OnImpression(const std::string& packageName, bool isBackscreen);
    static void OnClick(const std::string& packageName, bool isBackscreen) {
        OnImpression(packageName, isBackscreen);
    }

    void AddToReadyList(std::shared_ptr<Advert> inAd) { cache.readyList.push_back(std::move(inAd)); }
    Routine DownloadAdvert(std::shared_ptr<Advert> inAd);
    /// Decodes the slot's cached file off the main thread. The slots join the ready list in the order asked
    /// for.
    void LoadCachedPicture(std::shared_ptr<Advert> inAd);
    void SetState(State inState) { myState = inState; }
    void Editor_SaveToDisk() { cache.SaveToDisk(); }
    void Editor_LoadFromDisk() { cache = MVexaCache::LoadFromDisk(); }
    void UpdateInstalledPackages() {}

    static void Log(const std::string& inString);
    static void LogError(const std::string& inString, bool isFatal);
    /// Whole seconds since 1970.
    static std::int64_t timestamp();
    /// True when a failure is to be simulated here.
    static bool angryGremlin();

    void storedFields(Fields& f) override {
        f(JSONURL, installedApps, dbg_gremlinIsAwake, dbg_simulateNoConnection, dbg_alwaysDownloadAllTextures,
          dbg_doNotSaveOnExit);
    }
    void onEnable() override;
    void onFirstFrame() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override { onAppPause(true); }

private:
    Routine DownloadJSON();
    Routine Retry();
    /// What is wrong with the answer; empty when `slotDataLists` now holds slots.
    std::string readFeed(const http::Request& answer);
    void ContinueOnline();
    void ContinueOffline();
    bool mayStartDownload(const std::shared_ptr<Advert>& ad) const;
    /// Whenever it is not running: a deactivated object stops it, with pictures still queued.
    void startHandingOver();
    Routine HandOverCachedPictures();
    void useCachedPicture(const std::shared_ptr<Advert>& ad, Ref<Texture> picture);

    struct CachedPicture {
        std::shared_ptr<Advert> ad;
        std::shared_ptr<PictureDecoding> decoding;
    };
    std::deque<CachedPicture> cachedPictures_;  ///< the next first
    RoutineHandle handOver_;
};

}  // namespace adeda

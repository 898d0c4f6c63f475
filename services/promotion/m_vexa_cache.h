#pragma once

#include "services/promotion/advert.h"

namespace adeda {

using AdvertList = std::vector<std::shared_ptr<Advert>>;

/// The newer client's snapshot of every slot that it has seen, stored as one preference.
class MVexaCache {
public:
    AdvertList ads;
    AdvertList readyList;  ///< those that can be shown now, in the order in which they became ready
    std::int64_t lastSaveTimestamp = 0;
    std::vector<int> numAvailableForType;  ///< by shape: images on hand or on their way
    std::vector<int> randomExtraDownloadsForSlot;

    static MVexaCache LoadFromDisk();
    /// Writes at most once in 5 s, unless it is the last chance.
    bool SaveToDisk(bool lastChance = false);
    MVexaCache& Init();
    static std::string Serialize(MVexaCache& inCache);
    /// An empty snapshot for anything that Serialize did not write.
    static MVexaCache Deserialize(const std::string& base64Prefs);

    /// Merges the feed, loads cached images and starts downloads until each shape has `numPerType` and two
    /// more.
    void ProcessSlotData(const std::vector<JSON_SlotData>& inList, int numPerType);
    void SetOfflineMode();
    std::shared_ptr<Advert> GetSlot(const std::string& inString) const;
    /// Without this game and the installed ones.
    static AdvertList shuffleAndFilterList(const AdvertList& inList);
    static std::string PackageFromURL(const std::string& inString);

    /// Whether another image of the shape may be fetched in this run; it then counts as on its way. Only once
    /// the feed has been merged.
    bool claimDownload(int shape, int numPerType);
    /// An image that was counted as on hand or on its way turns out to be none: its place is free again.
    void releaseImage(int shape);

    void storedFields(Fields& f);

private:
    void countReadyImages();
};

}  // namespace adeda

/*
 * Keeps a snapshot of advert slots between runs and decides which of their images to fetch.
 * Loading turns the stored Base64 text back into adverts, and data that cannot be read ends in an
 * empty snapshot. Merging a feed updates the adverts by slot id, counts the images on hand, then
 * walks a shuffled copy to load cached pictures and claim downloads. Claims draw on two counters
 * for each shape, which the count has to set up first.
 */
#include "services/promotion/m_vexa_cache.h"

#include "engine/base/base64.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "services/promotion/m_vexa.h"

namespace adeda {
namespace {

constexpr const char* kStoredKey = "MVexaCache";
constexpr int kLeastSecondsBetweenSaves = 5;
constexpr int kExtraDownloads = 2;
constexpr int kShuffleSwaps = 20;

bool downloadsEverything() {
    return MVexa::Instance && MVexa::Instance->dbg_alwaysDownloadAllTextures;
}

// The link's package and this game's identifier are both lowered here, but `installedApps` must
// already be in lower case to match.
bool isOwnOrInstalled(const Advert& ad) {
    const std::string package = text::lower(MVexaCache::PackageFromURL(ad.adURL));
    return package == text::lower(application::settings().identifier) ||
           (MVexa::Instance && holds(MVexa::Instance->installedApps, package));
}

MVexaCache emptyAfter(const std::string& error) {
    MVexa::LogError(error, false);
    return {};
}

}  // namespace

// The ready list is stored as places in `ads`.
void MVexaCache::storedFields(Fields& f) {
    std::vector<Advert> records;
    std::vector<int> readyPlaces;
    for (const auto& ad : ads) records.push_back(*ad);
    for (const auto& ad : readyList) readyPlaces.push_back(indexOf(ads, ad));
    // The same call writes and reads, so the order of its arguments is the stored format. A writer
    // stops after it; a reader rebuilds the lists, with `readyList` sharing the objects of `ads`:
    // places 2, 0 give the third advert, then the first.
    f(records, readyPlaces, lastSaveTimestamp, numAvailableForType, randomExtraDownloadsForSlot);
    if (!f.reading()) return;
    for (const Advert& record : records) ads.push_back(std::make_shared<Advert>(record));
    for (const int place : readyPlaces) {
        if (isIndexOf(place, ads)) readyList.push_back(ads[place]);
    }
}

MVexaCache MVexaCache::LoadFromDisk() {
    return Deserialize(prefs::getString(kStoredKey)).Init();
}

MVexaCache& MVexaCache::Init() {
    // Ready places that came from the preference are dropped, so an advert must become ready anew
    // in this run.
    readyList.clear();
    std::erase(ads, nullptr);
    return *this;
}

bool MVexaCache::SaveToDisk(bool lastChance) {
    // A skipped save still reports success. After a save at second 100, a call at 104 is skipped
    // (100 > 99) and one at 105 writes.
    if (!lastChance && lastSaveTimestamp > MVexa::timestamp() - kLeastSecondsBetweenSaves) return true;
    // Stamped before serialising, so that the stored text carries the time of its own save.
    lastSaveTimestamp = MVexa::timestamp();
    const std::string text = Serialize(*this);
    if (text.empty()) return false;
    prefs::setString(kStoredKey, text);
    prefs::save();
    MVexa::Log("Saved");
    return true;
}

std::string MVexaCache::Serialize(MVexaCache& inCache) {
    for (const char* failure : {"Serialisation Exception (Saving): ", "Format Exception (Saving): "}) {
        if (!MVexa::angryGremlin()) continue;
        MVexa::LogError(std::string(failure) + "Test error", false);
        return {};
    }
    FieldWriter writer;
    writer(inCache);
    return base64::encode(writer.data);
}

MVexaCache MVexaCache::Deserialize(const std::string& base64Prefs) {
    if (base64Prefs.empty() || MVexa::angryGremlin()) {
        MVexa::Log("Empty MVexa Prefs!");
        return {};
    }
    const std::optional<std::string> bytes = base64::decode(base64Prefs);
    if (!bytes || MVexa::angryGremlin()) {
        return emptyAfter(std::string("Format Exception (Loading): ") +
                          (bytes ? "Test error" : "not Base64"));
    }
    try {
        FieldReader reader(*bytes);
        reader.require(!MVexa::angryGremlin(), "Test error");
        // Local to the attempt, so a DataError halfway through discards whatever has been read by
        // then.
        MVexaCache cache;
        reader(cache);
        return cache;
    } catch (const DataError& error) {
        return emptyAfter(std::string("Deserialisation Exception (Loading): ") + error.what());
    }
}

void MVexaCache::ProcessSlotData(const std::vector<JSON_SlotData>& inList, int numPerType) {
    for (const JSON_SlotData& record : inList) {
        // A slot id met twice updates the same advert, and adverts that the feed no longer lists
        // stay in `ads`.
        std::shared_ptr<Advert> ad = GetSlot(record.slotid);
        if (!ad) ad = ads.emplace_back(std::make_shared<Advert>());
        ad->CheckForUpdate(record);
    }
    countReadyImages();
    readyList.clear();
    for (const auto& ad : shuffleAndFilterList(ads)) {
        if (ad->textureReady()) ad->LoadTexFromCache();
        if (ad->isBusy() || ad->textureReady()) continue;
        if (claimDownload(ad->typeInt(), numPerType) && MVexa::Instance) {
            MVexa::Instance->startRoutine(MVexa::Instance->DownloadAdvert(ad));
        }
    }
}

void MVexaCache::countReadyImages() {
    numAvailableForType.clear();
    for (const auto& ad : ads) {
        if (!isIndexOf(ad->typeInt(), numAvailableForType)) numAvailableForType.resize(ad->typeInt() + 1);
        if (ad->textureReady()) ++numAvailableForType[ad->typeInt()];
    }
    // The allowance of extra downloads starts afresh with each merge.
    randomExtraDownloadsForSlot.assign(numAvailableForType.size(), 0);
}

// With `numPerType` 3 and one image on hand, two claims raise the count to 3, two more use up the
// extras, and the next is refused. Extras leave `numAvailableForType` alone.
bool MVexaCache::claimDownload(int shape, int numPerType) {
    if (!isIndexOf(shape, numAvailableForType)) return false;
    if (numAvailableForType[shape] < numPerType || downloadsEverything()) {
        ++numAvailableForType[shape];
        return true;
    }
    if (randomExtraDownloadsForSlot[shape] >= kExtraDownloads) return false;
    ++randomExtraDownloadsForSlot[shape];
    return true;
}

void MVexaCache::releaseImage(int shape) {
    if (isIndexOf(shape, numAvailableForType) && numAvailableForType[shape] > 0) --numAvailableForType[shape];
}

void MVexaCache::SetOfflineMode() {
    readyList.clear();
    for (const auto& ad : ads) ad->DownloadFailed();
}

std::shared_ptr<Advert> MVexaCache::GetSlot(const std::string& inString) const {
    const auto found = std::ranges::find(ads, inString, &Advert::slotid);
    return found == ads.end() ? nullptr : *found;
}

AdvertList MVexaCache::shuffleAndFilterList(const AdvertList& inList) {
    AdvertList list = inList;
    // The null test comes first because the second one dereferences the advert.
    std::erase_if(list, [](const auto& ad) { return !ad || isOwnOrInstalled(*ad); });
    if (list.empty() || downloadsEverything()) return list;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int first = random::range(0, countOf(list));
        std::swap(list[first], list[random::range(0, countOf(list))]);
    }
    return list;
}

std::string MVexaCache::PackageFromURL(const std::string& inString) {
    constexpr std::string_view kKey = "id=";
    const std::size_t key = inString.find(kKey);
    if (key == std::string::npos) return {};
    const std::string rest = inString.substr(key + kKey.size());
    // Cuts at the next parameter: "details?id=com.example.game&hl=en" gives "com.example.game".
    // Without a further mark the whole rest is the package.
    return rest.substr(0, rest.find_first_of("&?"));
}

}  // namespace adeda

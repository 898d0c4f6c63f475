/*
 * Fills a banner set with textures one image at a time, in a coroutine that waits for each request
 * and each decoding. An image comes from the maps in memory if its address and timestamp match,
 * else from a file on disk, else from the network. requestImage chooses between file and network;
 * receiveImage checks the answer, writes the file and records the texture in the maps. It also
 * renews the file's last write time, by which CleanOldCacheData later judges what has gone unused.
 */
#include <cerrno>
#include <cstring>

#include "engine/adkit/ad_picture.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/vexa_manager.h"

namespace adeda {
namespace {

constexpr double kCacheLifeSeconds = 30 * 24 * 3600;
/// In the data folder. Earlier versions kept the files in the data folder itself, among the player's and,
/// with --data-dir, anybody's: those are still read, but never deleted, as nothing tells them from others.
constexpr const char* kCacheFolder = "Vexa_Manager";

// Callers first check that the data folder is not empty, as the path would otherwise start at the
// root.
std::string cacheFolder() {
    return application::dataFolder() + "/" + kCacheFolder;
}

/// An image's address, taken apart.
struct ImageName {
    // "cars/Red.png?17" gives url "cars/Red.png" and VexaTimeStamp 17; if fileNamePart changes
    // nothing, stem is "Red", extension ".png" and fileName() "Red_17.png". Without a number after
    // the "?" the timestamp is 0.
    explicit ImageName(const std::string& imageUrl) {
        const std::vector<std::string> URLParts = text::split(imageUrl, '?');
        url = URLParts[0];
        VexaTimeStamp = text::parseInt(elementOrEmpty(URLParts, 1)).value_or(0);
        const std::string file = url.substr(url.rfind('/') + 1);
        // Without a dot rfind gives npos; cut down to the size, it leaves an empty extension,
        // where substr(npos) would throw.
        const std::size_t dot = std::min(file.rfind('.'), file.size());
        stem = feed::fileNamePart(file.substr(0, dot));
        extension = feed::fileNamePart(file.substr(dot));
    }

    std::string fileName() const { return stem + "_" + std::to_string(VexaTimeStamp) + extension; }

    std::string url;
    int VexaTimeStamp = 0;
    std::string stem;
    std::string extension;
};

// This client's files are named <name>_<timestamp>.<picture type>; an image that would be named otherwise is
// simply not cached.
bool isOwnCacheFile(const std::string& fileName) {
    // In "Red_17.png" the mark is at 3 and the dot at 6, so the 6 - 3 - 1 = 2 characters between
    // them, "17", must parse as a number. "a.b_2" is refused, as its last dot comes before its
    // last underscore.
    const std::size_t mark = fileName.rfind('_');
    const std::size_t dot = fileName.rfind('.');
    if (mark == std::string::npos || dot == std::string::npos || dot < mark) return false;
    constexpr std::array kPictureTypes{".png", ".jpg", ".jpeg"};
    return holds(kPictureTypes, text::lower(fileName.substr(dot))) && !fileName.starts_with("Vexa_") &&
           !fileName.starts_with("DebugLogger_") && text::parseInt(fileName.substr(mark + 1, dot - mark - 1));
}

}  // namespace

struct Vexa_Manager::ImageFetch {
    ImageName image;
    std::string LocalName;  ///< empty for an image that is not cached
    /// The file read: LocalName, or one that an earlier version left; empty for none.
    std::string SourceName;
    // True if the picture comes from the network. A failure is then final for loadImages, while a
    // failed file still leaves the download to try.
    bool NeedToRewrite = false;
    http::RequestPointer request;
};

// Needs at least count entries in set.imageUrls. Each finished pass adds one texture, in the order
// of the addresses. A failed download ends the routine there: ready is not set and OnVexaComplete
// is not called.
Routine Vexa_Manager::loadImages(BannerSet& set, int count) {
    for (int i = 0; i < count; ++i) {
        // Screen ids count from 1, and an empty list leaves nothing out.
        const bool isLeftOut =
            &set == &main_ && !includedScreenIDs.empty() && !holds(includedScreenIDs, i + 1);
        const ImageName image(set.imageUrls[i]);
        Ref<Texture> texture;
        if (isLeftOut || image.url.empty()) {
            // A blank texture takes the place, so that the images after it keep their index.
            texture = makeAsset<Texture>();
        } else if (!NeedToDownload(image.url, image.VexaTimeStamp)) {
            texture = CachedTextures[image.url];
        }
        // Runs twice at most. If a file on disk turns out unusable, the second pass has allowCache
        // off and downloads; a failed download sets failed and leaves at once.
        for (bool allowCache = UseCaching; !texture; allowCache = false) {
            const ImageFetch fetch = requestImage(set, set.imageUrls[i], allowCache);
            co_await waitUntil([&fetch] { return fetch.request->isDone; });
            const std::shared_ptr<PictureDecoding> decoding =
                decodeAdPictureLater(fetch.request->error.empty() ? fetch.request->body : std::string());
            co_await waitUntil([&decoding] { return decoding->isDone(); });
            texture = receiveImage(set, fetch, decoding->take());
            set.failed = !texture && fetch.NeedToRewrite;
            if (set.failed) co_return;
        }
        set.textures.push_back(texture);
    }
    co_await waitEndOfFrame();
    DebugLog(set.title + " Vexa marked as ready!");
    set.ready = true;
    set.lastUpdated = time::now();
    OnVexaComplete();
}

Vexa_Manager::ImageFetch Vexa_Manager::requestImage(const BannerSet& set, const std::string& imageUrl,
                                                    bool allowCache) const {
    const bool isMain = &set == &main_;
    ImageFetch fetch{ImageName(imageUrl)};
    DebugLog((isMain ? "Re-downloading (main) " : "Re-downloading (backscreen) ") + fetch.image.url);
    const std::string fileName = fetch.image.fileName();
    // Without a data folder nothing is cached, rather than at the root.
    if (isOwnCacheFile(fileName) && !application::dataFolder().empty()) {
        fetch.LocalName = cacheFolder() + "/" + fileName;
    }
    const std::string earlierName = application::dataFolder() + "/" + fileName;
    const bool FileExists = files::exists(fetch.LocalName);
    // An image that may not be cached has no LocalName, and so is not looked for in the data
    // folder either.
    const bool EarlierFileExists = !fetch.LocalName.empty() && files::exists(earlierName);
    DebugLog("Filename: " + fetch.image.stem);
    DebugLog("Filetype: " + fetch.image.extension);
    DebugLog("FullFilename: " + fileName);
    DebugLog("LocalName: " + fetch.LocalName);

    fetch.NeedToRewrite = !(FileExists || EarlierFileExists) || !allowCache;
    if (fetch.NeedToRewrite) {
        DebugLog((isMain ? "Re-downloading (main) banner from URL: " : "Re-downloading banner from URL: ") +
                 imageUrl);
        fetch.request = http::get(imageUrl);
    } else {
        DebugLog(std::string("A local file was found and caching is enabled!") + (isMain ? " (Main)" : ""));
        // The cache folder goes before the data folder when both hold the file.
        fetch.SourceName = FileExists ? fetch.LocalName : earlierName;
        fetch.request = http::getCacheFile("file:///" + fetch.SourceName);
    }
    return fetch;
}

Ref<Texture> Vexa_Manager::receiveImage(const BannerSet& set, const ImageFetch& fetch, Ref<Texture> picture) {
    const std::string subject = "Vexa Image (" + set.title + ") ";
    const http::Request& answer = *fetch.request;
    Ref<Texture> texture = answer.error.empty() ? std::move(picture) : nullptr;
    if (!texture) {
        const std::string error = answer.error.empty() ? "Not a picture" : answer.error;
        DebugLog(subject + "Error: " + error);
        analytics::promotionEvent("Vexa Image Download error (" + set.title + ")", error,
                                  fetch.NeedToRewrite ? "Downloaded" : "Local");
        // Deletes nothing after a failed download, nor a file found in the data folder itself. The
        // empty result tells loadImages to try again or give up.
        if (fetch.NeedToRewrite || fetch.SourceName != fetch.LocalName) return {};
        DebugLog(subject + "is corrupt and will be deleted!");
        files::remove(fetch.LocalName);
        return {};
    }

    // A file read from the data folder is copied into the cache folder here, so the next load
    // finds it under LocalName.
    if (fetch.NeedToRewrite || fetch.SourceName != fetch.LocalName) {
        DebugLog(subject + "WritingAllBytes!");
        if (!fetch.LocalName.empty()) files::write(fetch.LocalName, answer.body);
    } else {
        DebugLog(subject + "SettingLastWriteTime!");
    }
    // Starts the 30 days anew each time the file is used, so that CleanOldCacheData removes files
    // by their last use and not by their download.
    if (!files::setLastWriteTime(fetch.LocalName, application::wallClock())) {
        DebugLog(subject + "File IO Exception with set last write time: " + std::strerror(errno));
    }
    // Reached with a usable texture only, so a failed image is not taken for a cached one later.
    SetCachedTexture(fetch.image.url, fetch.image.VexaTimeStamp, texture);
    return texture;
}

bool Vexa_Manager::NeedToDownload(const std::string& url, int TimeStamp) const {
    const auto cached = CachedURLs.find(url);
    if (cached == CachedURLs.end()) {
        DebugLog("We need to download " + url + " because we haven't cached it yet!");
        return true;
    }
    // Any difference counts, not just a newer timestamp: with 17 stored, 16 is fetched again too.
    if (cached->second != TimeStamp) {
        DebugLog("We need to re-download " + url + " because it's out of date!");
        return true;
    }
    DebugLog("Don't need to re-download " + url +
             " because we have it stored in a list and the timestamp is up to date!");
    return false;
}

// Both maps are written together under the address without its timestamp. An entry in CachedURLs
// thus means that loadImages will find a texture in CachedTextures, and a new timestamp replaces
// the old picture.
void Vexa_Manager::SetCachedTexture(const std::string& url, int TimeStamp, Ref<Texture> DLTexture) {
    CachedTextures[url] = std::move(DLTexture);
    CachedURLs[url] = TimeStamp;
}

void Vexa_Manager::CleanOldCacheData() {
    DebugLog("Cleaning old cache data!");
    // Set before the early returns, so a run that finds no folder or no files counts as done too.
    cleanedUp_ = true;
    if (application::dataFolder().empty()) {
        DebugLog("Application data path was null or empty!");
        return analytics::promotionError("Application data path was null or empty!");
    }
    const std::string folder = cacheFolder();
    const std::vector<std::string> fileNames = files::list(folder);
    if (fileNames.empty()) return DebugLog("No files found in data directory! (Probably a clean install)");
    for (const std::string& fileName : fileNames) {
        const std::string path = folder + "/" + fileName;
        const std::optional<double> written = files::lastWriteTime(path);
        // A file whose time can't be read is kept, and so is one whose name doesn't fit the
        // pattern. At exactly 30 days a file is removed.
        if (isOwnCacheFile(fileName) && written && *written + kCacheLifeSeconds <= application::wallClock()) {
            files::remove(path);
        }
    }
}

}  // namespace adeda

/*
 * Keeps one slot's state, image file and texture in step with the feed. CheckForUpdate either
 * keeps the present image or invalidates it, which deletes the file and picks a new file name for
 * the next one. A finished download then ends in DownloadComplete, which stores the bytes, and a
 * failed one falls back on the cached file. The order of the states matters, because everything
 * from READY upwards counts as having a picture.
 */
#include "services/promotion/advert.h"

#include <cerrno>
#include <cstring>

#include "engine/adkit/ad_picture.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/m_vexa.h"

namespace adeda {

void Advert::storedFields(Fields& f) {
    f(name, slotid, lastUpdateTime, isActive, package, adURL, imgURL, filenamePrefix, _myState);
    // stateName uses the state as an array index, so a stored value outside the enum must be
    // refused here.
    f.require(_myState >= AdState::UNINIT && _myState <= AdState::READY_FROMCACHE,
              "a slot has no such state");
}

std::string Advert::stateName() const {
    // Indexed by the state's number, so the order must stay that of AdState.
    constexpr std::array kNames{"UNINIT",
                                "QUEUED",
                                "DOWNLOADING",
                                "FAILED",
                                "INVALIDATED_OR_FIRST_RUN",
                                "READY",
                                "READY_WRITEFAILED",
                                "READY_FROMCACHE"};
    return kNames[static_cast<int>(_myState)];
}

void Advert::setMyState(AdState state) {
    _myState = state;
    // The name is derived: slot "1a" in state READY is called "1a READY". A state set past this
    // method would leave the name stale.
    name = slotid + " " + stateName();
}

int Advert::typeInt() const {
    // "2b" gives 2. An empty id or one that starts with no digit gives 0, which is
    // AdType::UNKNOWN.
    return !slotid.empty() && slotid[0] >= '0' && slotid[0] <= '9' ? slotid[0] - '0' : 0;
}

std::string Advert::myFilename() const {
    if (application::dataFolder().empty()) return "";  // nothing is cached, rather than at the root
    // Prefix 1000, slot "1a" and a png image give "Vexa_1000_1a.png". A change to any of the three
    // points to another file, so the old file must be deleted before they change.
    return application::dataFolder() + "/Vexa_" +
           feed::fileNamePart(filenamePrefix + "_" + slotid + feed::imageExtension(imgURL));
}

void Advert::CheckForUpdate(const JSON_SlotData& inData) {
    slotid = inData.slotid;
    isActive = inData.active;
    lastUpdateTime = MVexa::timestamp();
    // What follows a '?' does not count: "a.png?1" and "a.png?2" are the same image.
    const bool unchanged =
        noQuery(imgURL) == noQuery(inData.imgurl) && noQuery(adURL) == noQuery(inData.adurl);
    adURL = inData.adurl;
    // The file is checked last because that check touches the disk and logs an error when the file
    // is missing, which is normal for a slot that is not ready.
    if (unchanged && textureReady() && myFileAccessable()) return;
    Invalidate();  // while the old address still names the old file
    imgURL = inData.imgurl;
    package = MVexaCache::PackageFromURL(adURL);
}

void Advert::Invalidate() {
    setMyState(AdState::INVALIDATED_OR_FIRST_RUN);
    // Must precede the new prefix, which is part of the name of the file to delete.
    Deletetexture();
    filenamePrefix = std::to_string(MVexa::timestamp());
    _cachedFileBytes.clear();
    downloadAttempts = 0;
}

// Removes the cached file, not myTexture. A file that does not exist counts as deleted, and a
// failure is reported but does not stop the caller.
void Advert::Deletetexture() const {
    const std::string file = myFilename();
    // Drawn once and kept, since each call of angryGremlin draws anew and the reason below must
    // match what happened.
    const bool simulated = MVexa::angryGremlin();
    if (!simulated && (!files::exists(file) || files::remove(file))) return;
    const std::string reason = simulated ? "Test IO exception" : std::strerror(errno);
    MVexa::LogError("Error deleting slot " + slotid + " with filename " + file +
                        "Exception Type IOException Exception: " + reason,
                    false);
}

void Advert::DownloadComplete(const http::Request& loader, Ref<Texture> picture) {
    if (!useTexture(std::move(picture))) {
        analytics::promotionError("Image download error! Not a picture!");
        return setMyState(AdState::FAILED);
    }
    joinReadyList();
    const bool simulated = MVexa::angryGremlin();
    if (!simulated && files::write(myFilename(), loader.body)) return setMyState(AdState::READY);
    const std::string reason = simulated ? "The gremlin is ragin." : std::strerror(errno);
    analytics::promotionError("Failed to write file to disk! Continuing anyway! Message:" + reason);
    // Still counts as ready: the texture is in memory and can be shown in this run, but there is
    // no file to rely on later.
    setMyState(AdState::READY_WRITEFAILED);
}

void Advert::DownloadFailed() {
    // The result can be ignored, because LoadTexFromCache sets FAILED itself when there is no
    // usable file.
    LoadTexFromCache();
}

void Advert::joinReadyList() {
    if (MVexa::Instance) MVexa::Instance->AddToReadyList(shared_from_this());
}

bool Advert::LoadTexFromCache() {
    if (!myFileAccessable() || !MVexa::Instance) {
        setMyState(AdState::FAILED);
        return false;
    }
    // MVexa drops a decoded picture whose slot is no longer in this state, so it marks the slot as
    // still waiting for one. Until it arrives, textureReady() is true although myTexture may be
    // null.
    setMyState(AdState::READY_FROMCACHE);
    MVexa::Instance->LoadCachedPicture(shared_from_this());
    return true;
}

bool Advert::LoadTexFromBytes(const std::string& inBytes) {
    return useTexture(decodeAdPicture(inBytes));
}

bool Advert::useTexture(Ref<Texture> texture) {
    if (!texture) return false;
    myTexture = texture;
    myTexture->name = "Slot: " + slotid + "_" + adURL;
    if (MVexa::Instance) MVexa::Instance->dbg_loadedTextures.push_back(myTexture);
    return true;
}

bool Advert::myFileAccessable() {
    const std::string subject = "Slot " + slotid + " texture in state " + stateName();
    // A missing file goes to the local log alone, while an unreadable or empty one is also
    // reported to the promotion's tracker.
    if (!files::exists(myFilename()) || MVexa::angryGremlin()) {
        log::error(subject + " is inaccessible!");
        return false;
    }
    const bool simulated = MVexa::angryGremlin();
    const std::optional<std::uint64_t> size = simulated ? std::nullopt : files::sizeOf(myFilename());
    if (!size) {
        MVexa::LogError(
            subject + " encountered an IOException: " + (simulated ? "test error!" : std::strerror(errno)),
            false);
        return false;
    }
    if (*size == 0 || MVexa::angryGremlin()) {
        MVexa::LogError(subject + " is empty", false);
        return false;
    }
    return true;
}

const std::string& Advert::readFileContents() {
    // Only a non-empty result is kept, so a failed read is tried again on the next call.
    if (_cachedFileBytes.empty() && myFileAccessable())
        _cachedFileBytes = files::read(myFilename()).value_or("");
    return _cachedFileBytes;
}

}  // namespace adeda

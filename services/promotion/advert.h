#pragma once

#include <memory>
#include <string>

#include "engine/base/fields.h"
#include "engine/platform/http.h"
#include "services/promotion/feed.h"

namespace adeda {

class Texture;

/// One slot of the newer client: what the feed says of it, and its image as a cached file and a texture.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class AdState {
        UNINIT,
        QUEUED,
        DOWNLOADING,
        FAILED,
        INVALIDATED_OR_FIRST_RUN,
        READY,
        READY_WRITEFAILED,
        READY_FROMCACHE
    };
    enum class TextureFormat { Rgba8 };

    std::string name = "Advert Name";
    std::string slotid;
    std::int64_t lastUpdateTime = 0;  ///< seconds since 1970
    bool isActive = false;
    std::string package;
    std::string adURL;
    std::string imgURL;
    std::string filenamePrefix;  ///< the time of the last invalidation
    int downloadAttempts = 0;
    Ref<Texture> myTexture;

    AdState myState() const { return _myState; }
    void setMyState(AdState state);
    bool textureReady() const { return _myState >= AdState::READY; }
    bool isBusy() const { return _myState == AdState::DOWNLOADING; }
    /// The AdType's number; the digits 3 to 9 are shapes without a name.
    int typeInt() const;
    std::string myFilename() const;
    std::string ToString() const { return "Advert name=" + name + " slot=" + slotid + " package=" + package; }

    /// Keeps the cached image only if the feed still names it and its file can be read.
    void CheckForUpdate(const JSON_SlotData& inData);
    void Invalidate();
    void Deletetexture() const;
    /// With the picture decoded from the answer, or null.
    void DownloadComplete(const http::Request& loader, Ref<Texture> picture);
    /// Falls back on the cached file.
    void DownloadFailed();
    /// False when there is no usable file. Else its picture is decoded off the main thread, and the slot
    /// joins the ready list once it arrives, a frame or more later.
    bool LoadTexFromCache();
    /// False when the bytes are no picture.
    bool LoadTexFromBytes(const std::string& inBytes);
    bool useTexture(Ref<Texture> texture);
    /// The one format that every device takes and that needs no compressing after the decode.
    static TextureFormat GetBestTextureFormat() { return TextureFormat::Rgba8; }
    static std::string noQuery(const std::string& inString) { return inString.substr(0, inString.find('?')); }

    /// Whether the cached file is there and not empty, without reading it: it is read off the main thread.
    bool myFileAccessable();
    /// Empty when there is no usable file. It reads the whole file, which takes long for a frame.
    const std::string& readFileContents();
    std::string& cachedFileBytes() { return _cachedFileBytes; }

    void storedFields(Fields& f);

private:
    std::string stateName() const;
    void joinReadyList();

    AdState _myState = AdState::UNINIT;
    std::string _cachedFileBytes;
};

}  // namespace adeda

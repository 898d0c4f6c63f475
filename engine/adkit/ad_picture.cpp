/*
 * Decodes advert pictures to textures, at once or on one background thread. A PictureDecoding
 * queues its work; the thread decodes it and sets done, after which take() builds the texture on
 * the caller's thread. The queue holds only weak pointers, so letting go of the object cancels
 * work that has not begun. Both ways check the size in the header before decoding any pixels.
 */
#include "engine/adkit/ad_picture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/files.h"
#include "engine/platform/http.h"

namespace adeda {

/// The main thread reads `picture` only once `done` is set.
struct PictureDecoding::Work {
    std::string path;  ///< of the file to read first, if any
    std::string bytes;
    std::optional<Texture::Picture> picture;
    std::atomic<bool> done = false;
};

namespace {

constexpr std::uint64_t kMostPixels = 1920 * 1200;

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    // Bytes past the end are left out, and the start is clamped because substr throws beyond it.
    // The bytes 07 80 give 1920; the cast keeps 80 from turning negative.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), size)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// A JPEG is a chain of segments: 0xFF, a kind, a length. The first frame header gives the size.
std::uint64_t jpegPixels(std::string_view bytes) {
    // Starts after the two-byte opening mark. The length counts its own two bytes but not the 0xFF
    // and the kind, hence the 2 added. Past the end bigEndian gives 0, which ends the loop.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint64_t kind = bigEndian(bytes, at + 1, 1);
        if (kind >= 0xC0 && kind <= 0xC2) return bigEndian(bytes, at + 5, 2) * bigEndian(bytes, at + 7, 2);
        const bool comesBeforeFrames =
            kind == 0xC4 || kind == 0xDB || kind == 0xDD || (kind >= 0xE0 && kind <= 0xFE);
        if (!comesBeforeFrames) break;
    }
    return 0;
}

/// As the header claims; 0 when it does not say.
std::uint64_t pixelCount(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return jpegPixels(bytes);
    const bool isPng = bytes.size() > 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR";
    return isPng ? bigEndian(bytes, 16, 4) * bigEndian(bytes, 20, 4) : 0;
}

Ref<Texture> asAdPicture(std::optional<Texture::Picture> decoded) {
    if (!decoded) return nullptr;
    Ref<Texture> picture = makeAsset<Texture>(decoded->width, decoded->height, std::move(decoded->pixels));
    picture->mipmaps = false;
    picture->wrap = Texture::Wrap::Clamp;
    return picture;
}

std::optional<Texture::Picture> decodeIfSmallEnough(std::string_view bytes) {
    const std::uint64_t pixels = pixelCount(bytes);
    // An unknown size is refused as well as a large one. 1920 by 1200 is 2,304,000 and just
    // passes; 1921 by 1200 does not.
    if (pixels == 0 || pixels > kMostPixels) return std::nullopt;
    return Texture::decodePixels(bytes);
}

/// The decoding thread. It lives as long as the program, so that a thread is not made for every picture.
class Decoder {
public:
    Decoder() : thread_([this] { run(); }) {}
    ~Decoder() {
        {
            // Set under the lock, so the thread cannot miss it between its test and its wait. Work
            // still queued is dropped.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    void add(std::weak_ptr<PictureDecoding::Work> work) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            // Keeps the work alive while it is decoded, even if its owner goes meanwhile; null if
            // the owner has already gone.
            const std::shared_ptr<PictureDecoding::Work> work = queue_.front().lock();
            queue_.pop_front();
            lock.unlock();
            if (work) decode(*work);
            Texture::releaseThreadState();
            // Runs for dropped work too, to match the startErrand of each PictureDecoding.
            http::endErrand();
            lock.lock();
        }
    }

    static void decode(PictureDecoding::Work& work) {
        // An unreadable file counts as empty bytes, which give no picture, yet done is still set.
        if (!work.path.empty()) work.bytes = files::read(work.path).value_or("");
        work.picture = decodeIfSmallEnough(work.bytes);
        work.bytes = {};
        // Last, since another thread may read the picture as soon as this is set.
        work.done = true;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<PictureDecoding::Work>> queue_;  ///< of those not let go of, the next first
    bool stopping_ = false;
    std::thread thread_;  // last, as it uses the others from its start
};

Decoder& decoder() {
    static Decoder instance;
    return instance;
}

}  // namespace

Ref<Texture> decodeAdPicture(std::string_view bytes) {
    return asAdPicture(decodeIfSmallEnough(bytes));
}

PictureDecoding::PictureDecoding(From from, std::string bytesOrPath) : work_(std::make_shared<Work>()) {
    (from == From::File ? work_->path : work_->bytes) = std::move(bytesOrPath);
    // Comes before the queueing, or the thread could end the errand before it has started.
    http::startErrand();
    decoder().add(work_);
}

bool PictureDecoding::isDone() const {
    return work_->done;
}

Ref<Texture> PictureDecoding::take() {
    // Null while undecoded, after a failure and on a second call, as the exchange empties the
    // picture; isDone() tells the first case from the others.
    return isDone() ? asAdPicture(std::exchange(work_->picture, std::nullopt)) : nullptr;
}

std::shared_ptr<PictureDecoding> decodeAdPictureLater(std::string bytes) {
    return std::make_shared<PictureDecoding>(PictureDecoding::From::Bytes, std::move(bytes));
}

std::shared_ptr<PictureDecoding> decodeAdFileLater(std::string path) {
    return std::make_shared<PictureDecoding>(PictureDecoding::From::File, std::move(path));
}

}  // namespace adeda

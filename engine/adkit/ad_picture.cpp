#include "engine/adkit/ad_picture.h"

#include <chrono>

#include "engine/platform/http.h"

namespace adeda {
namespace {

constexpr std::uint64_t kMostPixels = 1920 * 1200;

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), size)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// A JPEG is a chain of segments: 0xFF, a kind, a length. The first frame header gives the size.
std::uint64_t jpegPixels(std::string_view bytes) {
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
    if (pixels == 0 || pixels > kMostPixels) return std::nullopt;
    return Texture::decodePixels(bytes);
}

}  // namespace

Ref<Texture> decodeAdPicture(std::string_view bytes) {
    return asAdPicture(decodeIfSmallEnough(bytes));
}

PictureDecoding::PictureDecoding(std::string bytes) {
    http::startErrand();
    work_ = std::async(std::launch::async, [bytes = std::move(bytes)] {
        std::optional<Texture::Picture> picture = decodeIfSmallEnough(bytes);
        http::endErrand();
        return picture;
    });
}

bool PictureDecoding::isDone() const {
    return work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Ref<Texture> PictureDecoding::take() {
    return work_.valid() ? asAdPicture(work_.get()) : nullptr;
}

std::shared_ptr<PictureDecoding> decodeAdPictureLater(std::string bytes) {
    return std::make_shared<PictureDecoding>(std::move(bytes));
}

}  // namespace adeda

/*
 * Holds a picture's pixels in storage that can be packed, and keeps them consistent with its size.
 * Edits check their input, change the list and raise version_, by which an older copy can be told
 * to be out of date. Readers go through pixels(), which yields a full picture or an empty list, so
 * one test for empty covers render targets and ill-fitting data alike. halved() makes a smaller
 * texture, unpacking a few rows at a time where it can.
 */
#include "engine/render/texture.h"

#include "engine/base/fields.h"
#include "engine/base/log.h"

namespace adeda {
namespace {

bool isSide(int length) {
    return length >= 0 && length <= Texture::kLargestSide;
}

// The sides are checked first, as a negative one would become a huge number in the cast. An empty
// list fills 0 x 0.
bool fills(const std::vector<Color32>& pixels, int width, int height) {
    return isSide(width) && isSide(height) &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

ADEDA_ASSET(Texture);

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::clamp(width, 0, kLargestSide)), height_(std::clamp(height, 0, kLargestSide)) {
    pixels_.edit().list.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

// A refused list leaves the texture at 0 x 0, without pixels.
Texture::Texture(int width, int height, std::vector<Color32> pixels) {
    setPixels(width, height, std::move(pixels));
}

// Its list stays empty, so pixels() gives none although the size is at least 1 x 1.
Ref<Texture> Texture::renderTarget(int width, int height) {
    Ref<Texture> target = makeAsset<Texture>();
    target->width_ = std::clamp(width, 1, kLargestSide);
    target->height_ = std::clamp(height, 1, kLargestSide);
    target->isRenderTarget_ = true;
    target->wrap = Wrap::Clamp;
    target->mipmaps = false;
    return target;
}

const std::vector<Color32>& Texture::pixels() const {
    static const std::vector<Color32> kNone;
    const std::vector<Color32>& list = pixels_.read().list;
    return fills(list, width_, height_) ? list : kNone;
}

Color32 Texture::pixel(int x, int y) const {
    if (pixels().empty()) return kClear;
    // In a 4 x 3 picture, (9, 1) is clamped to (3, 1), which is index 1 * 4 + 3 = 7.
    return pixels()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void Texture::setPixel(int x, int y, Color32 color) {
    if (pixels().empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_.edit().list[y * width_ + x] = color;
    ++version_;
}

void Texture::setPixels(int width, int height, std::vector<Color32> pixels) {
    // Checked before anything changes, so a refused call keeps the old picture and version.
    if (isRenderTarget_ || !fills(pixels, width, height)) {
        log::error("Texture \"{}\" cannot take {} pixels as {} x {}", name, pixels.size(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.edit().list = std::move(pixels);
    ++version_;
}

std::optional<Texture> Texture::halved() const {
    const int width = std::max(width_ / 2, 1);
    const int height = std::max(height_ / 2, 1);
    // A side of one pixel has no neighbour, so the same pixel counts twice. An odd side loses its
    // last column or row: 5 becomes 2, made from pixels 0 to 3.
    const int toRight = width_ > 1 ? 1 : 0;
    const int rowsTaken = height_ > 1 ? 2 : 1;
    std::vector<Color32> half;
    half.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto halveRows = [&](const Color32* below, const Color32* above) {
        for (int x = 0; x < width; ++x) {
            const Color32* left = below + 2 * x;
            const Color32* over = above + 2 * x;
            const auto mean = [&](std::uint8_t Color32::*channel) {
                // Adding 2 rounds to the nearest: 0, 0, 255 and 255 give 512 / 4 = 128.
                return static_cast<std::uint8_t>((left[0].*channel + left[toRight].*channel +
                                                  over[0].*channel + over[toRight].*channel + 2) /
                                                 4);
            };
            half.emplace_back(mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a));
        }
    };

    const bool streamed = pixels_.readPacked([&](PackedFieldReader& reader) {
        std::uint32_t count = 0;
        // The packed list begins with its length, which must match the size before rows are read
        // by that size.
        reader(count);
        reader.require(count == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                       "a texture's pixels do not fill it");
        // Holds just the one or two rows that make a new row; each turn overwrites them.
        std::vector<Color32> rows(static_cast<std::size_t>(width_) * rowsTaken);
        for (int y = 0; y < height; ++y) {
            reader.read(rows.data(), rows.size() * sizeof(Color32));
            halveRows(rows.data(), rows.data() + (rowsTaken - 1) * width_);
        }
    });
    if (!streamed) {
        half.clear();
        const std::vector<Color32>& source = pixels();
        if (source.empty()) return std::nullopt;
        for (int y = 0; y < height; ++y) {
            const Color32* below = &source[static_cast<std::size_t>(y) * rowsTaken * width_];
            halveRows(below, below + (rowsTaken - 1) * width_);
        }
    }
    Texture result(width, height, std::move(half));
    result.wrap = wrap;
    result.mipmaps = mipmaps;
    result.keepsFullDetail = keepsFullDetail;
    return result;
}

void Texture::storedFields(Fields& f) {
    f(width_, height_, isRenderTarget_, wrap, mipmaps, keepsFullDetail, fullSizeScreenHeight, pixels_);
    if (!f.reading()) return;
    // Only the sides are checked here. A list that does not fit them is caught by pixels().
    f.require(isSide(width_) && isSide(height_), "a texture's size is wrong");
    ++version_;
}

}  // namespace adeda

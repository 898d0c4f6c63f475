/*
 * Lays out pictures on a sheet and turns a finished canvas into a texture. SheetPacker fills rows
 * from the origin with a gap around the pictures, and its height() covers what has been placed so
 * far. interfaceTexture() reads the canvas, converts its pixels to straight alpha, and then lets
 * bleedColors() spread colour into the clear ones.
 */
#include "content/screens/art/picture_sheet.h"

#include <cstring>
#include <queue>

#include <cairo.h>

namespace adeda::content {
namespace {

// Fainter pixels have too few levels to tell their colour by.
constexpr std::uint8_t kLeastTrustedAlpha = 16;

Color32 unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        // Dividing by alpha undoes the premultiplication: 64 at alpha 128 becomes 127. Clear
        // pixels become black, which avoids a division by zero.
        return static_cast<std::uint8_t>(alpha ? std::min((argb >> shift & 0xFF) * 255 / alpha, 255u) : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void bleedColors(std::vector<Color32>& pixels, int width) {
    const int count = static_cast<int>(pixels.size());
    std::vector<bool> known(pixels.size());
    std::queue<int> front;
    for (int i = 0; i < count; ++i) {
        known[i] = pixels[i].a >= kLeastTrustedAlpha;
        if (known[i]) front.push(i);
    }
    // Spreads outwards from all the trusted pixels at once, so a pixel takes the colour of a front
    // that reaches it in the fewest steps. Alpha stays as it was.
    for (; !front.empty(); front.pop()) {
        const Color32 from = pixels[front.front()];
        for (const int step : {-1, 1, -width, width}) {
            const int next = front.front() + step;
            if (next < 0 || next >= count || known[next]) continue;
            // Marked when queued rather than when visited, so that no pixel enters the queue
            // twice.
            known[next] = true;
            pixels[next] = {from.r, from.g, from.b, pixels[next].a};
            front.push(next);
        }
    }
}

}  // namespace

glm::ivec2 SheetPacker::place(glm::ivec2 size) {
    // With a width of 100 and a gap of 4, a picture 50 wide leaves x_ at 58; a second one would
    // need 112 and starts a new row.
    if (x_ + size.x + gap_ > width_) {
        y_ += rowHeight_ + gap_;
        x_ = gap_;
        rowHeight_ = 0;
    }
    const glm::ivec2 corner{x_, y_};
    x_ += size.x + gap_;
    rowHeight_ = std::max(rowHeight_, size.y);
    return corner;
}

// A multiple of 32 halves evenly down the mip-maps that are used.
int SheetPacker::height() const {
    // Adding 31 before the division rounds up: 58 becomes 64, while 64 stays.
    return (y_ + rowHeight_ + gap_ + 31) / 32 * 32;
}

Ref<Texture> interfaceTexture(Canvas& canvas) {
    cairo_surface_t* surface = cairo_get_target(canvas.cairo());
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    std::vector<Color32> pixels;
    // The canvas is read from its bottom row upwards, so the texture's first row is the picture's
    // last.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            pixels.push_back(unpremultiplied(argb));
        }
    }
    bleedColors(pixels, canvas.width());
    Ref<Texture> texture = makeAsset<Texture>(canvas.width(), canvas.height(), std::move(pixels));
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

}  // namespace adeda::content

/*
 * Turns PNG and JPEG bytes into pixels and back, through SDL surfaces in memory. Decoding
 * recognises the format, loads it, converts it to 8-bit RGBA and copies the rows in reverse order.
 * Encoding copies them into a surface the same way and lets a saver write that to a buffer. The
 * owning pointers free surfaces and close streams on every way out.
 */
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/texture.h"

namespace adeda {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Files run from the top row down, textures from the bottom up.
void* rowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch is the distance between rows in bytes, which may exceed the width's. With h = 4, y
    // = 0 is the surface's row 3.
    return static_cast<char*>(surface.pixels) + static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

Surface loadPngOrJpeg(std::string_view file) {
    Surface loaded(nullptr, SDL_FreeSurface);
    // SDL takes the length as an int.
    if (file.empty() || file.size() > INT_MAX) return loaded;
    // Readers that are loaded on first use must not be loaded by two threads at once.
    static std::once_flag readersLoaded;
    std::call_once(readersLoaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // The test puts the stream back where it was, so the loader starts at the first byte.
    if (IMG_isPNG(stream.get())) {
        loaded.reset(IMG_LoadPNG_RW(stream.get()));
    } else if (IMG_isJPG(stream.get())) {
        loaded.reset(IMG_LoadJPG_RW(stream.get()));
    }
    return loaded;
}

// `save` returns 0 for success and must leave the stream open, since its position is read
// afterwards.
template <class Save>
std::string encode(const Texture& texture, Save save) {
    if (texture.pixels().empty()) return {};
    const int width = texture.width();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, texture.height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return {};
    for (int y = 0; y < texture.height(); ++y) {
        std::memcpy(rowFromBottom(*surface, y), &texture.pixels()[y * width], width * sizeof(Color32));
    }
    // Noise that does not compress at all comes out a little larger than the pixels.
    constexpr std::size_t kHeaderRoom = 4096;
    // For 8192 x 8192 pixels this is 536,875,008 bytes, still within the int that SDL takes.
    std::string file(texture.pixels().size() * sizeof(Color32) * 2 + kHeaderRoom, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (save(surface.get(), stream.get()) != 0) return {};
    // The stream's position after saving is the file's length; the rest of the buffer is unused.
    return file.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

Ref<Texture> Texture::decode(std::string_view file) {
    std::optional<Picture> picture = decodePixels(file);
    if (!picture) return {};
    return makeAsset<Texture>(picture->width, picture->height, std::move(picture->pixels));
}

std::optional<Texture::Picture> Texture::decodePixels(std::string_view file) {
    const Surface loaded = loadPngOrJpeg(file);
    // Refused before the conversion, which would take memory for a second copy.
    if (!loaded || loaded->w > kLargestSide || loaded->h > kLargestSide) return std::nullopt;
    // Files may hold palettes, greys or no alpha. This format has the bytes r, g, b, a in that
    // order on any machine, so rows can be copied whole.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Picture picture{rgba->w, rgba->h, std::vector<Color32>(static_cast<std::size_t>(rgba->w) * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * rgba->w], rowFromBottom(*rgba, y),
                    rgba->w * sizeof(Color32));
    }
    return picture;
}

void Texture::releaseThreadState() {
    SDL_TLSCleanup();
}

std::string Texture::encodePng() const {
    return encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

// JPEG has no alpha, so that channel is lost.
std::string Texture::encodeJpeg(int quality) const {
    return encode(*this, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

}  // namespace adeda

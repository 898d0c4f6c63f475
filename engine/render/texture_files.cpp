#include <climits>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/texture.h"

namespace adeda {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Files run from the top row down, textures from the bottom up.
void* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

Surface loadPngOrJpeg(std::string_view file) {
    Surface loaded(nullptr, SDL_FreeSurface);
    if (file.empty() || file.size() > INT_MAX) return loaded;
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (IMG_isPNG(stream.get())) {
        loaded.reset(IMG_LoadPNG_RW(stream.get()));
    } else if (IMG_isJPG(stream.get())) {
        loaded.reset(IMG_LoadJPG_RW(stream.get()));
    }
    return loaded;
}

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
    std::string file(texture.pixels().size() * sizeof(Color32) * 2 + kHeaderRoom, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (save(surface.get(), stream.get()) != 0) return {};
    return file.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

Ref<Texture> Texture::decode(std::string_view file) {
    const Surface loaded = loadPngOrJpeg(file);
    if (!loaded || loaded->w > kLargestSide || loaded->h > kLargestSide) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const Ref<Texture> texture = makeAsset<Texture>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&texture->pixels_.edit().list[y * rgba->w], rowFromBottom(*rgba, y),
                    rgba->w * sizeof(Color32));
    }
    return texture;
}

std::string Texture::encodePng() const {
    return encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Texture::encodeJpeg(int quality) const {
    return encode(*this, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

}  // namespace adeda

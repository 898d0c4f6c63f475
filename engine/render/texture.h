#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/render/cold.h"
#include "engine/render/device_copy.h"

namespace adeda {

/// A picture. Rows run from the bottom up, as texture coordinates do. The settings count from the next edit
/// or the first draw.
class Texture : public Asset {
public:
    enum class Wrap : std::uint8_t { Repeat, Clamp };
    static constexpr int kLargestSide = 8192;

    Texture() = default;
    Texture(int width, int height, Color32 fill = {});
    Texture(int width, int height, std::vector<Color32> pixels);
    /// For a camera's `targetTexture`. What is drawn into it stays on the device: it has no pixels here.
    static Ref<Texture> renderTarget(int width, int height);
    /// From the bytes of a PNG or JPEG file; null for anything else.
    static Ref<Texture> decode(std::string_view file);
    /// The pixels of a PNG or JPEG file, rows from the bottom up. It touches no asset, so it may run on any
    /// thread, and a texture is then made of them on the main one.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    static std::optional<Picture> decodePixels(std::string_view file);
    /// Frees what the decoder keeps for the calling thread, such as the text of its last error, which would
    /// be lost when the thread ends. For a thread other than the main one, between pictures.
    static void releaseThreadState();
    /// The bytes of a file; empty for a texture without pixels.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 90) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return isRenderTarget_; }
    /// Width times height of them, or none.
    const std::vector<Color32>& pixels() const;
    /// Coordinates are clamped to the picture.
    Color32 pixel(int x, int y) const;
    /// Ignored outside the picture.
    void setPixel(int x, int y, Color32 color);
    /// A list of the wrong length is logged and refused.
    void setPixels(int width, int height, std::vector<Color32> pixels);
    /// Half as wide and half as high (but at least a pixel), each pixel the mean of four, with the same
    /// settings; none for a texture without pixels. A stored texture is read as it is unpacked, so that a
    /// large one is never held whole.
    std::optional<Texture> halved() const;

    Wrap wrap = Wrap::Repeat;
    /// Without mip-maps a texture is also exempt from the quality's texture limit.
    bool mipmaps = true;
    /// Exempts one with mip-maps too: for the UI, which must stay sharp.
    bool keepsFullDetail = false;
    /// For the UI: the screen height at which it is seen pixel for pixel. On a screen of half that or less,
    /// the device keeps a smaller copy. 0 for always whole.
    int fullSizeScreenHeight = 0;

    /// Lets a stored texture pack its pixels away again; drawing does so too. References to them lapse.
    void releasePixels() const { pixels_.release(); }
    /// Changes with every edit.
    std::uint32_t version() const { return version_; }
    DeviceCopy& deviceCopy() const { return deviceCopy_; }

    void storedFields(Fields& f) override;

private:
    struct Pixels {
        std::vector<Color32> list;

        void storedFields(Fields& f) { f(list); }
    };

    int width_ = 0;
    int height_ = 0;
    bool isRenderTarget_ = false;
    Cold<Pixels> pixels_;
    std::uint32_t version_ = 1;
    mutable DeviceCopy deviceCopy_;
};

}  // namespace adeda

#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace adeda {

/// A picture from a server. Null for bytes that are no PNG or JPEG, and for a picture so large that decoding
/// it would stall the game.
Ref<Texture> decodeAdPicture(std::string_view bytes);

/// The same, decoded on a thread of its own, so that no frame waits for it: once `isDone`, `take` it on the
/// main thread. Letting go of it before then waits for the decoder.
class PictureDecoding {
public:
    explicit PictureDecoding(std::string bytes);

    bool isDone() const;
    /// Once, when done.
    Ref<Texture> take();

private:
    std::future<std::optional<Texture::Picture>> work_;
};

std::shared_ptr<PictureDecoding> decodeAdPictureLater(std::string bytes);

}  // namespace adeda

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace adeda {

/// A picture from a server or a cache. Null for bytes that are no PNG or JPEG, and for a picture so large
/// that decoding it would stall the game.
Ref<Texture> decodeAdPicture(std::string_view bytes);

/// The same, decoded on the decoding thread, so that no frame waits for it: once `isDone`, `take` it on the
/// main thread. The thread takes pictures one at a time in the order asked for, so one asked for later is
/// never done before. Letting go of it before it is done drops the work.
class PictureDecoding {
public:
    struct Work;
    enum class From { Bytes, File };
    PictureDecoding(From from, std::string bytesOrPath);

    bool isDone() const;
    /// Once, when done.
    Ref<Texture> take();

private:
    std::shared_ptr<Work> work_;
};

std::shared_ptr<PictureDecoding> decodeAdPictureLater(std::string bytes);
/// The same for the picture in a file, which is read on the decoding thread too.
std::shared_ptr<PictureDecoding> decodeAdFileLater(std::string path);

}  // namespace adeda

#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace adeda {

/// A picture from a server. Null for bytes that are no PNG or JPEG, and for a picture so large that decoding
/// it would stall the game.
Ref<Texture> decodeAdPicture(std::string_view bytes);

}  // namespace adeda

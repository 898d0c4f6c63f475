#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

class Texture;

struct AtlasSprite {
    std::string name;
    /// From the picture's bottom left corner to its top right one.
    Rect uv;
    Vec2 size;  ///< as drawn, in UI units
    /// The margins, the same on opposite sides, that keep their size when the sprite is stretched.
    Vec2 border;

    void storedFields(Fields& f) { f(name, uv, size, border); }
};

/// Named pictures that share one texture.
class SpriteAtlas : public Asset {
public:
    Ref<Texture> texture;
    std::vector<AtlasSprite> sprites;

    /// Null for an unknown name.
    const AtlasSprite* find(std::string_view spriteName) const;

    void storedFields(Fields& f) override { f(texture, sprites); }
};

}  // namespace adeda

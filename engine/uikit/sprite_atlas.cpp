/*
 * Finds sprites by a linear search, in which the first of equal names wins.
 */
#include "engine/uikit/sprite_atlas.h"

namespace adeda {

ADEDA_ASSET(SpriteAtlas);

const AtlasSprite* SpriteAtlas::find(std::string_view spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, &AtlasSprite::name);
    // Points into the vector, so it goes stale when sprites are added or removed.
    return found == sprites.end() ? nullptr : &*found;
}

}  // namespace adeda

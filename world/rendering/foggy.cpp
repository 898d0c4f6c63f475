/*
 * Saves the fog setting before its camera renders, applies its own, and restores the old one
 * afterwards.
 */
#include "world/rendering/foggy.h"

#include "engine/render/render.h"

namespace adeda {

ADEDA_COMPONENT(Foggy);

void Foggy::onBeforeRender(Camera&) {
    previousFogState = render::fog();
    render::setFog(enableFog);
}

void Foggy::onAfterRender(Camera&) {
    render::setFog(previousFogState);
}

}  // namespace adeda

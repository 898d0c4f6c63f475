#include "engine/render/planar_mirror.h"

#include "engine/render/texture.h"

namespace adeda {
namespace {

std::vector<PlanarMirror*> runningMirrors;

}  // namespace

ADEDA_COMPONENT(PlanarMirror);

const std::vector<PlanarMirror*>& PlanarMirror::running() {
    return runningMirrors;
}

Ref<Texture> PlanarMirror::picture() {
    // Screens are about twice as wide as they are high.
    if (!picture_ || picture_->width() != textureSize)
        picture_ = Texture::renderTarget(textureSize, textureSize / 2);
    return picture_;
}

void PlanarMirror::onEnable() {
    runningMirrors.push_back(this);
}

void PlanarMirror::onDisable() {
    std::erase(runningMirrors, this);
    picture_ = nullptr;
}

}  // namespace adeda

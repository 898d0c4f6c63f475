/*
 * Lists the running renderers and gives a renderer its own material on request.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"

namespace adeda {
namespace {

std::vector<Renderer*> runningRenderers;

}  // namespace

Ref<Material> Renderer::material() {
    if (!ownMaterial_ || ownMaterial_ != sharedMaterial) {
        ownMaterial_ = sharedMaterial ? makeAsset<Material>(*sharedMaterial) : makeAsset<Material>();
        sharedMaterial = ownMaterial_;
    }
    return ownMaterial_;
}

void Renderer::onEnable() {
    place_ = static_cast<std::uint32_t>(runningRenderers.size());
    runningRenderers.push_back(this);
}

// The last renderer fills the gap, so removal needs no search but changes the order: A, B, C
// without A becomes C, B.
void Renderer::onDisable() {
    Renderer* last = runningRenderers.back();
    last->place_ = place_;
    runningRenderers[place_] = last;
    runningRenderers.pop_back();
}

const std::vector<Renderer*>& Renderer::running() {
    return runningRenderers;
}

}  // namespace adeda

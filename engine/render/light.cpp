/*
 * Keeps the enabled suns and atmospheres in two lists and picks from them by layer. Each component
 * joins the end of its list when enabled and leaves when disabled, so a search from the back meets
 * the latest first.
 */
#include "engine/render/light.h"

#include <vector>

namespace adeda {
namespace {

std::vector<Light*> runningLights;
std::vector<Atmosphere*> runningAtmospheres;

template <class T>
T* latestOn(LayerMask layers, const std::vector<T*>& running) {
    // Layers are read anew in each search, so a changed layer counts at once.
    const auto found = std::find_if(running.rbegin(), running.rend(), [layers](const T* each) {
        return layers & maskOf(each->object().layer());
    });
    return found == running.rend() ? nullptr : *found;
}

}  // namespace

ADEDA_COMPONENT(Light);
ADEDA_COMPONENT(Atmosphere);

Handle<Light> Light::forLayers(LayerMask layers) {
    return latestOn(layers, runningLights);
}

void Light::onEnable() {
    runningLights.push_back(this);
}

void Light::onDisable() {
    std::erase(runningLights, this);
}

Handle<Atmosphere> Atmosphere::forLayers(LayerMask layers) {
    return latestOn(layers, runningAtmospheres);
}

void Atmosphere::onEnable() {
    runningAtmospheres.push_back(this);
}

void Atmosphere::onDisable() {
    std::erase(runningAtmospheres, this);
}

}  // namespace adeda

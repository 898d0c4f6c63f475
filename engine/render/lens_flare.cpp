/*
 * Keeps a list of the flares that are enabled now, which each flare joins and leaves by itself.
 */
#include "engine/render/lens_flare.h"

namespace adeda {
namespace {

std::vector<LensFlare*> runningFlares;

}  // namespace

ADEDA_COMPONENT(LensFlare);

const std::vector<LensFlare*>& LensFlare::running() {
    return runningFlares;
}

void LensFlare::onEnable() {
    runningFlares.push_back(this);
}

void LensFlare::onDisable() {
    std::erase(runningFlares, this);
}

}  // namespace adeda

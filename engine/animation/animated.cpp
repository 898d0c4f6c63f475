#include "engine/animation/animated.h"

#include "engine/scene/loop.h"

namespace adeda {
namespace {

std::vector<Handle<Animated>> running;

void animateAll() {
    // A goal listener may show or hide other figures meanwhile.
    static std::vector<Handle<Animated>> snapshot;
    snapshot = running;
    for (const Handle<Animated> animated : snapshot) {
        if (animated && animated->isRunning()) guarded([&] { animated->animate(time::delta()); });
    }
}

}  // namespace

void Animated::onEnable() {
    running.emplace_back(this);
}

void Animated::onDisable() {
    std::erase(running, Handle<Animated>(this));
}

void animation::install() {
    loop::addSystem(loop::Stage::Animation, animateAll);
}

}  // namespace adeda

#pragma once

#include "content/figures/figure.h"

namespace adeda::content {

// How a zombie stands when it has nothing to do.
Pose zombieSlouch();
std::vector<Ref<AnimationClip>> zombieClips();

}  // namespace adeda::content

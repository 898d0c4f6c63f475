#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Marks a piece of ground that a race may stop drawing when its course is far away.
class GroundCulling : public Component {};

}  // namespace adeda

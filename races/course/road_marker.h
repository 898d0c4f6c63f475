#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Labels a piece of road, whose renderer a race may switch off when it is far from the course.
class RoadMarker : public Component {};

}  // namespace adeda

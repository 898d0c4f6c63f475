#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Marks the camera that the garage screen moves round the shown vehicle.
class GarageCamera : public Component {
public:
    static inline Handle<GarageCamera> self;

    void onCreate() override;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Brings the widget on its object in, with all below it, each time it is shown: it fades in while it slides
/// and scales to its place. It runs in unscaled time, so it plays in a pause too.
class Entrance : public Component {
public:
    Vec2 offset;  ///< where it starts, in UI units
    float scale = 1;
    float delay = 0;
    float duration = 0.22f;

    void onEnable() override;
    void onFrame() override;
    void storedFields(Fields& f) override { f(offset, scale, delay, duration); }

private:
    void show();

    float elapsed_ = 0;
};

}  // namespace adeda

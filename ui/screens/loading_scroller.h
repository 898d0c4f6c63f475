#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Slider;

/// Shows the progress of the scene load on the slider of its object.
class LoadingScroller : public Component {
public:
    void onFirstFrame() override;
    void onFrame() override;

private:
    Handle<Slider> slidey;
};

}  // namespace adeda

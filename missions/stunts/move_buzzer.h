#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Bobs a piece of scenery up and down.
class MoveBuzzer : public Component {
public:
    int factor = 1;  ///< m either way

    void storedFields(Fields& f) override { f(factor); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    Vec3 startingPos;
};

}  // namespace adeda

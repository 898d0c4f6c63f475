#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Bobs above a mission vehicle, keeping its heading however the vehicle turns.
class TeamArrow : public Component {
public:
    float sinAmplitude = 1;  ///< m
    float sinPeriod = 1;     ///< rad/s
    float spinSpeed = 41;

    void storedFields(Fields& f) override { f(sinAmplitude, sinPeriod, spinSpeed); }
    void onFrame() override;

private:
    bool _gotTransform = false;
    Vec3 _localPosition;
};

}  // namespace adeda

#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace adeda {

class Rigidbody;

/// A push along the body's forward axis on a key, apart from the fuelled boost.
class VehicleNitro : public Component {
public:
    enum class Mode { Acceleration, Impulse };

    Mode mode = Mode::Acceleration;
    float value = 10;        ///< m/s² while held, or m/s for each press
    float maxVelocity = 50;  ///< m/s
    Key key = Key{'n'};

    void storedFields(Fields& f) override { f(mode, value, maxVelocity, key); }
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    bool hasSpeedToGain() const;

    Handle<Rigidbody> m_rigidbody;
};

}  // namespace adeda

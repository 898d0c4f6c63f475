#pragma once

#include "core/poolable.h"

namespace adeda {

/// The stand-in for a cone that was hit: it tumbles away, shrinks and goes back to its pool.
class FlyingCone : public Poolable {
public:
    float m_TimeoutTime = 5;  ///< s

    /// The velocity (m) and the rotation (degrees) are for each frame of 60 a second.
    void doBlip(Vec3 inPos, Vec3 inVelocity, Vec3 inRotation);

    void storedFields(Fields& f) override { f(m_TimeoutTime); }
    void onFrame() override;

private:
    Vec3 _velocity;
    Vec3 _rotation;
    double _endTime = 0;
};

}  // namespace adeda

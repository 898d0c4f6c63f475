#pragma once

#include "vehicles/effects/vehicle_trail.h"

namespace adeda {

class ParticleSystem;
class TrailRenderer;

/// A streak and sparks under one wheel, while its car drifts on boost or boosts hard.
class WheelTrail : public VehicleTrail {
public:
    Handle<ParticleSystem> cachedParticleSystem;
    Handle<TrailRenderer> cachedTrailRenderer;

    /// Null when the catalogue has no template or there is no wheel.
    static Handle<WheelTrail> addTo(Handle<Motorcycle_Controller> inController,
                                    Handle<SceneObject> inTransform);
    void init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform);

    void storedFields(Fields& f) override { f(cachedParticleSystem, cachedTrailRenderer); }
    void onPhysicsStep() override;
};

}  // namespace adeda

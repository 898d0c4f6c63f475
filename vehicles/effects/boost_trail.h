#pragma once

#include "vehicles/effects/vehicle_trail.h"

namespace adeda {

class LensFlare;
class ParticleSystem;
class TrailRenderer;

/// The flame at one exhaust, while its vehicle boosts or flies.
class BoostTrail : public VehicleTrail {
public:
    Handle<TrailRenderer> innerRender;
    Handle<TrailRenderer> midRender;
    Handle<TrailRenderer> outerRender;
    Handle<ParticleSystem> particles;
    Handle<LensFlare> innerFlare;

    bool lastBoost1 = false;    ///< the inner flame burned in the previous step
    bool lastBoost2 = false;    ///< the outer one did
    float boostTimerInner = 0;  ///< seconds that it has burned, up to 1
    float boostTimerOuter = 0;

    /// Null when the catalogue has no template or there is no anchor.
    static Handle<BoostTrail> addTo(Handle<Motorcycle_Controller> inController,
                                    Handle<SceneObject> inTransform);
    void init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform);

    void storedFields(Fields& f) override { f(innerRender, midRender, outerRender, particles, innerFlare); }
    void onPhysicsStep() override;

private:
    void burnInner();
    void burnOuter();
    void show(bool inner, bool outer);
};

}  // namespace adeda

#pragma once

#include <vector>

#include "vehicles/effects/vehicle_trail.h"

namespace adeda {

class TrailRenderer;

/// Streaks of air behind a vehicle in flight.
class WindTrail : public VehicleTrail {
public:
    std::vector<Handle<TrailRenderer>> myTrail;
    Vec3 offsetVector;

    /// Null when the catalogue has no template or there is no anchor.
    static Handle<WindTrail> addTo(Handle<Motorcycle_Controller> inController,
                                   Handle<SceneObject> inTransform, Vec3 inVector);
    void init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform, Vec3 inVector);

    void storedFields(Fields& f) override { f(myTrail); }
    void onFrame() override;
};

}  // namespace adeda

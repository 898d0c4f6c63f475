// Turns a model and its handling into a vehicle that drives.
#pragma once

#include <string>

#include "content/vehicles/handling.h"
#include "content/vehicles/models/vehicle_model.h"

namespace adeda::content {

enum class Driver {
    Player,    ///< keys, an interior, breakable parts and dents
    Opponent,  ///< a race's computer driver
    Traffic,   ///< the navigation-mesh driver, at leisure
};

/// A new root object with a body, the hub, the car kit or the motorbike and its rider, and sounds. Whoever
/// drives it (a navigation agent and its handler, a world object) is for the caller to add. Its children:
///
///     "CollidersBox"  the one solid collider
///     "body"          the model's body pieces, paintwork first
///     "wheels"        a car's visible wheels
///     "CarTriggers"   a trigger of that tag around the vehicle, by which traffic sees it
Handle<SceneObject> rigVehicle(const std::string& name, const VehicleModel& model, const Handling& handling,
                               Driver driver);

}  // namespace adeda::content

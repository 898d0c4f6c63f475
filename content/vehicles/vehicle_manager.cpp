/*
 * Creates the object that carries the vehicle manager and hands it templates found by name: two
 * lists of vehicles, and single ones for the HUD, trails and markers.
 */
#include "vehicles/vehicle_manager.h"

#include "content/effects/effects.h"
#include "content/recipe.h"
#include "content/vehicles/catalogue.h"
#include "core/scene_components.h"

namespace adeda::content {

Handle<SceneObject> addVehicleManager() {
    const Handle<SceneObject> object = scene::create("VehicleManager");
    object->add<DontDestroyOnLoad>();
    VehicleManager& manager = *object->add<VehicleManager>();
    // Templates are appended in the order of the name arrays, so reordering the names also changes
    // which index each vehicle has in the list.
    for (const char* name : kVehicleTemplates) manager.availableTemplates.push_back(templateNamed(name));
    for (const char* name : kOpponentTemplates) manager.opponentTemplates.push_back(templateNamed(name));
    manager.CarHudPrefab = templateNamed("car_hud");
    manager.WheelTrailPrefab = templateNamed(kWheelTrailTemplate);
    manager.BoostTrailPrefab = templateNamed(kBoostTrailTemplate);
    manager.WindTrailPrefab = templateNamed(kWindTrailTemplate);
    manager.marker4Prefab = templateNamed("marker4");
    manager.marker5Prefab = templateNamed("marker5");
    return object;
}

}  // namespace adeda::content

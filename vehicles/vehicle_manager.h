#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Motorcycle_Controller;

/// The vehicle catalogue. A vehicle id is an index into `availableVehicles`.
class VehicleManager : public Component {
public:
    static inline Handle<VehicleManager> self;

    /// The roots of stored templates, from which onCreate fills the two lists of hubs below.
    std::vector<Handle<SceneObject>> availableTemplates;
    std::vector<Handle<SceneObject>> opponentTemplates;
    std::vector<Handle<Motorcycle_Controller>> availableVehicles;
    std::vector<Handle<Motorcycle_Controller>> opponentVehicles;

    // Templates that race cars are dressed with.
    Handle<SceneObject> CarHudPrefab;
    Handle<SceneObject> WheelTrailPrefab;
    Handle<SceneObject> BoostTrailPrefab;
    Handle<SceneObject> WindTrailPrefab;
    Handle<SceneObject> marker4Prefab;
    Handle<SceneObject> marker5Prefab;

    /// A stored id that is not in the catalogue reads as 0.
    static int selectedVehicle();
    static void setSelectedVehicle(int id);

    /// An active copy, whatever `doEnable` says; null without a template.
    static Handle<SceneObject> spawnAndEnableCar(Handle<Motorcycle_Controller> vehicle, bool doEnable);
    static Handle<SceneObject> spawnAndEnableCar(Handle<SceneObject> vehicle, bool doEnable);
    /// Spawns the selected vehicle.
    static Handle<SceneObject> testSpawn();

    static bool isVehicleUnlocked(int id);
    /// `value` is the progress to test, or -1 for the player's own.
    static bool isVehicleUnlocked(int id, int value);
    static bool isVehicleUnlocked(Handle<Motorcycle_Controller> vehicle, int value);
    static std::string vehicleUnlockString(int id);
    static std::string vehicleUnlockString(Handle<Motorcycle_Controller> vehicle);

    void storedFields(Fields& f) override {
        f(availableTemplates, opponentTemplates, availableVehicles, opponentVehicles);
        f(CarHudPrefab, WheelTrailPrefab, BoostTrailPrefab, WindTrailPrefab, marker4Prefab, marker5Prefab);
    }
    void onCreate() override;

private:
    static inline bool queryWarning = false;
};

}  // namespace adeda

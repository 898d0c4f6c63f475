/*
 * Builds the template of a traffic vehicle. The recipe rigs the car first, because the driver and
 * the levels of detail look up parts and components on it, and saves it last, when all of them are
 * in place. CVehicle gets two sets of meshes and objects, one detailed and one simple.
 */
#include "content/world/traffic_vehicle.h"

#include "content/recipe.h"
#include "content/vehicles/rig.h"
#include "engine/base/lists.h"
#include "engine/carkit/car_audio.h"
#include "engine/carkit/car_visuals.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "races/navigation/ai_handler.h"
#include "vehicles/motorcycle_controller.h"
#include "world/traffic/c_vehicle.h"
#include "world/traffic/car_scaler.h"

namespace adeda::content {
namespace {

void addDriver(Handle<SceneObject> car) {
    const Handle<AIHandler> driver = car->add<AIHandler>();
    driver->_myController = car->get<Motorcycle_Controller>();
    driver->NavAgent = car->add<NavAgent>();
}

void addLevelsOfDetail(Handle<SceneObject> car, const TrafficModels& models) {
    // The rig must have children named "body" and "wheels", as both are found by name here.
    const Handle<SceneObject> body = car->findChild("body");
    const Handle<SceneObject> distant =
        addMesh(car, "distant body", models.lowDetail.front(), materials::glossy());
    car->add<CarScaler>();

    const Handle<CVehicle> vehicle = car->add<CVehicle>();
    vehicle->setEnabled(false);          // until the spawner has set it up
    // Holds a squared distance, so 45 m is stored as 2025.
    vehicle->thresh_close = square(45);  // what the player has just passed is still there after a U-turn
    vehicle->hiSharedMeshes = models.highDetail;
    vehicle->loSharedMeshes = models.lowDetail;
    vehicle->hiMeshFilters = {body->getInChildren<MeshRenderer>(Inactive::Include)};
    vehicle->loMeshFilters = {distant->get<MeshRenderer>()};
    vehicle->highQualityObjects = {body, car->findChild("wheels")};
    vehicle->lowQualityObjects = {distant};
    vehicle->highQualityScripts = {car->get<CarVisuals>(), car->get<CarAudio>()};
}

}  // namespace

ADEDA_RECIPE(trafficVehicle) {
    const TrafficModels models = trafficModels();
    // Bodies count from 0, so the last index is one less than the number of bodies. addLoop picks
    // the taxi by this index, so a body added after it needs a new kTaxiVariant.
    requireRule(countOf(models.highDetail) == kTaxiVariant + 1, kTrafficTemplate,
                "the taxi is the last body");
    const Handle<SceneObject> car =
        rigVehicle(kTrafficTemplate, models.chassis, kTrafficHandling, Driver::Traffic);
    addDriver(car);
    addLevelsOfDetail(car, models);
    saveTemplate(car);
}

}  // namespace adeda::content

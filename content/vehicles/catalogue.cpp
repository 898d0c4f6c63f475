// The vehicles of the garage and the races.
#include "content/vehicles/catalogue.h"

#include "content/recipe.h"
#include "content/vehicles/rig.h"
#include "engine/carkit/car_controller.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda::content {
namespace {

using enum Motorcycle_Controller::UNLOCKTYPE;
using enum Sound;

/// A car runs one stunt detector. A motorbike always keeps records.
enum class Stunts { Records, Combos };

struct Goal {
    Motorcycle_Controller::UNLOCKTYPE type;
    int value = 0;
};

struct Entry {
    VehicleModel (*model)();
    Goal unlock;
    Stunts stunts;
    Handling handling;
    bool flies = false;
};

// clang-format off
constexpr std::array<Entry, kVehicleTemplates.size()> kVehicles{{
    //                                                        kg   m/s  W/kg  m/s²  travel  engine        pitch
    {rallyHatchModel,   {ALWAYS},           Stunts::Records, {1200, 39,  110,  27,  0.32f, EngineSmall,   1.05f}},
    {sportBikeModel,    {DISTANCE, 5000},   Stunts::Records, { 230, 42,  140,  27,  0.2f,  EngineBike}},
    {muscleCarModel,    {NOS, 10},          Stunts::Combos,  {1550, 42,  125,  23,  0.3f,  EngineMuscle,  0.95f}},
    {pickupModel,       {NOSBLUE, 5},       Stunts::Combos,  {1900, 38,   95,  24,  0.42f, EngineTruck,   1.1f}},
    {policeCarModel,    {NOS, 40},          Stunts::Records, {1500, 41,  120,  27,  0.3f,  EngineMuscle,  1.1f}},
    {convertibleModel,  {DISTANCE, 100000}, Stunts::Combos,  {1250, 40,  115,  30,  0.28f, EngineSport,   0.9f}},
    {policeBikeModel,   {NOSGREEN, 8},      Stunts::Records, { 280, 40,  120,  29,  0.22f, EngineBike}},
    {hotRodModel,       {DISTANCE, 150000}, Stunts::Combos,  {1100, 43,  155,  24,  0.28f, EngineMuscle,  0.85f}},
    {monsterTruckModel, {NOS, 100},         Stunts::Combos,  {2600, 37,  105,  22,  0.7f,  EngineTruck,   0.85f}},
    {chopperModel,      {NOSRED, 8},        Stunts::Records, { 320, 39,  105,  23,  0.2f,  EngineChopper}},
    {flyingCarModel,    {NOSBLACK, 6},      Stunts::Records, {1100, 41,  120,  26,  0.3f,  EngineTurbine}, true},
    {supercarModel,     {STARS, 40},        Stunts::Combos,  {1300, 44,  145,  31,  0.28f, EngineSport,   1.1f}},
}};

// The rubber band runs these at a half to nearly three times their power.
constexpr std::array<Handling, kOpponentTemplates.size()> kOpponents{{
    {1250, 39, 115, 26, 0.3f,  EngineSport,  1.0f},
    {1450, 38, 110, 25, 0.3f,  EngineMuscle, 1.05f},
    {1200, 37, 120, 27, 0.32f, EngineSmall,  1.1f},
    {1300, 39, 115, 26, 0.3f,  EngineSport,  0.9f},
    {1500, 38, 115, 25, 0.3f,  EngineMuscle, 0.9f},
    {1350, 38, 110, 26, 0.32f, EngineSmall,  0.95f},
}};
// clang-format on

/// The garage's bars: the weakest vehicle still shows a third.
float barFor(float Handling::*quality, const Handling& handling) {
    const auto [least, most] =
        std::ranges::minmax(kVehicles, {}, [=](const Entry& entry) { return entry.handling.*quality; });
    return lerp(0.35f, 1, inverseLerp(least.handling.*quality, most.handling.*quality, handling.*quality));
}

// With one pedal it takes off and climbs by itself, dives while the brake is held and stalls on the
// handbrake.
void giveWings(Motorcycle_Controller& hub) {
    hub.canFly = true;
    hub.get<CarController>()->takeOffSpeed = 30;
    // The flight model's damping would hold it below that speed, so it has no say on the ground.
    hub.liftThreshStart = 0.55f;
    hub.liftThreshEnd = 0.6f;
    // Both are negative so that the throttle raises the nose.
    hub.pitchMaxAngle = -20;
    hub.externalPitchSpeed = -0.28f;
    hub.rollMaxAngle = 25;
    hub.linearDampingValue = 0.03f;
    hub.forwardFlyForce = 3300;
    hub.antigravMultiplier = 0.8f;
}

void saveVehicle(const char* name, const Entry& entry) {
    const Handle<SceneObject> vehicle = rigVehicle(name, entry.model(), entry.handling, Driver::Player);
    Motorcycle_Controller& hub = *vehicle->get<Motorcycle_Controller>();
    hub.myUnlockType = entry.unlock.type;
    hub.myUnlockValue = entry.unlock.value;
    hub._garageSliderSpeed = barFor(&Handling::topSpeed, entry.handling);
    hub._garageSliderAccel = barFor(&Handling::power, entry.handling);
    hub._garageSliderTraction = barFor(&Handling::cornering, entry.handling);
    if (entry.flies) giveWings(hub);
    // The chopper's rider sits too easy to stay on in a crash.
    if (entry.model == chopperModel) vehicle->get<BikeControl>()->FallOnCrash = true;
    if (const Handle<CarMain> input = vehicle->get<CarMain>()) {
        input->simpleStunts = entry.stunts == Stunts::Records;
        input->combosEnabled = entry.stunts == Stunts::Combos;
    }
    requireRule(hub.isBike || vehicle->name().find("_car") != std::string::npos, name,
                "a race car's name contains \"_car\"");
    saveTemplate(vehicle);
}

}  // namespace

ADEDA_RECIPE(vehicles) {
    for (std::size_t id = 0; id < kVehicles.size(); ++id) saveVehicle(kVehicleTemplates[id], kVehicles[id]);
}

ADEDA_RECIPE(opponents) {
    for (std::size_t i = 0; i < kOpponents.size(); ++i) {
        saveTemplate(
            rigVehicle(kOpponentTemplates[i], opponentModel(int(i)), kOpponents[i], Driver::Opponent));
    }
}

}  // namespace adeda::content

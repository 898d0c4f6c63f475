#include "content/effects/effects.h"
#include "content/vehicles/rigging.h"
#include "core/layers.h"
#include "engine/carkit/car_audio.h"
#include "engine/carkit/car_damage.h"
#include "engine/carkit/car_visuals.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/car_main.h"
#include "vehicles/effects/wheel_skidmarks.h"
#include "vehicles/parts/truck_axle.h"

namespace adeda::content {
namespace {

/// The hub drives the player's car at this many times its maximum drive force.
constexpr float kPlayersEdge = 1.24f;
/// All that the player's pedal ever gives.
constexpr float kPlayersPedal = 0.02f;
/// rad/s²: an opponent, who never brakes, catches a slide or a knock from another car before it spins.
constexpr float kOpponentsSteadying = 30;
/// m/s that an opponent's drive fades out at, however far the field's pace has lifted its power: it does
/// not brake, so it must come to a bend at a speed that the bend can carry.
constexpr float kOpponentsTopSpeed = 43;
/// Roll inertia per kg and m² of track of an opponent, which carries its weight low and wide.
constexpr float kOpponentsRollInertia = 0.6f;
/// Yaw inertia per kg and m² of wheelbase of an opponent: a touch from another car turns it less, and its
/// steadying has the rest of the knock caught before it faces the wrong way.
constexpr float kOpponentsYawInertia = 0.5f;
/// Degrees by which the body leans out of a turn at full lock.
constexpr float kBodyRoll = 3.5f;

void setMassProperties(const Rigging& rig) {
    const float wheelbase = rig.model.wheelbase();
    const float track = 2 * std::abs(rig.model.wheels.front().piece.position.x);
    rig.body->setCentreOfMass(kUp * (rig.model.wheels.front().radius + 0.12f));
    const bool opponent = rig.driver == Driver::Opponent;
    const float roll = opponent ? kOpponentsRollInertia : 0.24f;
    const float yaw = opponent ? kOpponentsYawInertia : 0.2f;
    rig.body->setInertia(rig.handling.mass *
                         Vec3(0.24f * square(wheelbase), yaw * square(wheelbase), roll * square(track)));
    rig.body->angularDrag = 0.3f;
}

float tyreForceDepth(const Rigging& rig) {
    const float rollStiffness = 4 * rig.spring() * square(rig.model.wheels.front().piece.position.x);
    const float lever = rollStiffness * kBodyRoll * kDegToRad / (rig.handling.mass * rig.handling.cornering);
    return std::min(lever / rig.body->centreOfMass().y, 0.3f);
}

void addWheels(const Rigging& rig, CarController& car) {
    const Handle<SceneObject> visuals = rig.root->addChild("wheels");
    for (const WheelModel& wheel : rig.model.wheels) {
        const Handle<SceneObject> holder =
            rig.root->addChild(wheel.piece.name + "_collider", wheel.piece.position);
        const Handle<WheelCollider> collider = holder->add<WheelCollider>();
        collider->radius = wheel.radius;
        collider->suspensionDistance = rig.handling.travel;
        collider->spring = rig.spring();
        collider->damper = rig.damper();
        collider->forceDepth = tyreForceDepth(rig);
        if (rig.isPlayers() && wheel.piece.position.z < 0)
            holder->add<WheelSkidmarks>()->startSlipValue = 4.5f;
        car.wheels.push_back({collider, addPiece(visuals, rig.root, wheel.piece)});
    }
}

void setEngineAndSteering(const Rigging& rig, CarController& car) {
    const Handling& handling = rig.handling;
    const float watts = handling.power * handling.mass / (rig.isPlayers() ? kPlayersEdge : 1);
    car.maxDriveForce = watts / CarController::kConstantPowerFrom;
    car.airDrag = handling.power / std::pow(handling.topSpeed, 3.0f);
    car.corneringAcceleration = handling.cornering;
    if (rig.isPlayers()) car.fullBrakeInput = kPlayersPedal;
    if (rig.driver == Driver::Opponent) {
        car.steadyingPower = kOpponentsSteadying;
        car.maxSpeed = kOpponentsTopSpeed;
    }
    if (rig.driver != Driver::Traffic) return;
    // Traffic steers by a fraction of a turn, brakes with a touch, and is in no hurry.
    car.steerLimitRatio = 0.1f;
    car.fullBrakeInput = 0.05f;
    car.launchAcceleration = 4;
    car.maxReverseSpeed = 6;
}

void addAxles(const Rigging& rig, const CarController& car) {
    for (const AxlePiece& piece : rig.model.axles) {
        const Handle<TruckAxle> axle = addPiece(rig.root, rig.root, piece.piece)->add<TruckAxle>();
        axle->isBeam = piece.isBeam;
        axle->isAxle = axle->usePositionTarget = !piece.isBeam;
        if (!piece.isBeam) axle->positionTarget = car.wheels.at(piece.fromWheel).visual;
        axle->rotationTarget = car.wheels.at(piece.toWheel).visual;
    }
}

void addSounds(const Rigging& rig) {
    const Handle<CarAudio> audio = rig.root->add<CarAudio>();
    audio->engine = rig.addSound("engine_sound", rig.handling.engine, true);
    audio->impact = rig.addSound("impact_sound", Sound::Crash);
    if (rig.driver != Driver::Traffic) audio->skid = rig.addSound("skid_sound", Sound::Skid, true);
    audio->topGearSpeed = rig.handling.topSpeed * 1.1f;
    audio->idlePitch = 0.65f * rig.handling.enginePitch;
    audio->maxPitch = (rig.driver == Driver::Traffic ? 1.3f : 2) * rig.handling.enginePitch;
    audio->engineVolume = rig.isPlayers() ? 0.6f : 0.35f;
}

void fitForPlayer(const Rigging& rig) {
    const Handle<CarMain> input = rig.root->add<CarMain>();
    input->dashTarget = rig.dashTarget;
    input->followTarget = rig.followTarget;
    rig.root->add<CarDamage>()->panels =
        rig.root->findChild("body")->getAllInChildren<MeshRenderer>(Inactive::Include);
    if (rig.model.steeringWheel) {
        rig.root->get<CarVisuals>()->steeringWheel = addPiece(rig.root, rig.root, *rig.model.steeringWheel);
    }
}

}  // namespace

void rigAsCar(const Rigging& rig) {
    setMassProperties(rig);
    CarController& car = *rig.root->add<CarController>();
    addWheels(rig, car);
    setEngineAndSteering(rig, car);
    addAxles(rig, car);
    rig.root->add<CarVisuals>();
    addSounds(rig);
    for (const BreakablePiece& breakable : rig.model.breakables) addBreakable(rig, breakable);
    if (rig.isPlayers()) fitForPlayer(rig);
}

}  // namespace adeda::content

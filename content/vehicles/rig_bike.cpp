#include "content/effects/effects.h"
#include "content/figures/figures.h"
#include "content/vehicles/rigging.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particle_system.h"
#include "ui/hud/bike_gui.h"
#include "vehicles/bike/bike_control.h"

namespace adeda::content {
namespace {

constexpr float kCentreOfMassHeight = 0.4f;
constexpr Vec3 kInertiaPerKilogram{0.5f, 0.2f, 0.25f};
constexpr float kUprightTorquePerKilogram = 1.4f;
constexpr float kBrakeDeceleration = 12;  // m/s²
/// A leaning bike's own gravity and its yaw drag pull it out of a turn by this much.
constexpr float kLeanPull = 11;  // m/s²

/// The friction curves' stiffness at which a tyre holds its bike's half of `acceleration`.
float stiffnessFor(const Rigging& rig, float acceleration) {
    return rig.handling.mass / 2 * acceleration / FrictionCurve{}.extremumValue;
}

void addRunningGear(const Rigging& rig, BikeControl& bike) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only bikes are rigged as bikes
    const BikeModel& model = *rig.model.bike;
    BikeControl::ConnectWheel& parts = bike.bikeWheels.wheels;
    // The bike raises an axle to its wheel's height in the frame, so both hang directly under the root.
    parts.AxleFront = rig.root->addChild("axle_front", rig.model.wheels.front().piece.position);
    parts.AxleBack = rig.root->addChild("axle_back", rig.model.wheels.back().piece.position);
    parts.wheelFront = addPiece(parts.AxleFront, rig.root, rig.model.wheels.front().piece);
    parts.wheelBack = addPiece(parts.AxleBack, rig.root, rig.model.wheels.back().piece);
    addPiece(parts.AxleFront, rig.root, model.frontFork);
    addPiece(parts.AxleBack, rig.root, model.swingArm);
    bike.bikeSetting.bikeSteer = addPiece(rig.root, rig.root, model.handlebar);
    bike.bikeWheels.setting.Distance = rig.handling.travel;
    bike.bikeSetting.springs = rig.spring();
    bike.bikeSetting.dampers = rig.damper();
}

// Top gear puts the top speed at the peak of the engine's efficiency, where drag can be set to balance it.
void setEngine(const Rigging& rig, BikeControl& bike) {
    constexpr float kPeakRpm = 3100;
    constexpr float kTopGearPullPerWatt = 0.03f;  // N
    constexpr float kNitroGain = 1.7f;
    constexpr float kLaunchAcceleration = 11;  // m/s²
    const Handling& handling = rig.handling;
    const float radius = rig.model.wheels.back().radius;
    const float topGear = kPeakRpm / (handling.topSpeed / radius * 60 / (2 * kPi));
    const float topGearPull = handling.power * handling.mass * kTopGearPullPerWatt;

    BikeControl::BikeSetting& setting = bike.bikeSetting;
    bike.efficiencyTableStep = 365;
    setting.gears = {-10, 5 * topGear, 3.1f * topGear, 2.1f * topGear, 1.45f * topGear, topGear};
    setting.shiftDownRPM = 2100;
    setting.bikePower = topGearPull * radius / topGear;
    setting.shiftPower = setting.bikePower * kNitroGain;
    setting.brakePower = handling.mass / 2 * kBrakeDeceleration * radius;
    setting.stiffnessFront = setting.stiffnessBack = stiffnessFor(rig, 2 * kLaunchAcceleration);
    rig.body->drag = topGearPull / (handling.mass * handling.topSpeed);
}

void setSteering(const Rigging& rig, BikeControl& bike) {
    constexpr float kRearMargin = 1.3f;  // the front lets go first, so the bike runs wide rather than spins
    BikeControl::BikeSetting& setting = bike.bikeSetting;
    setting.maxSteerAngle = 26;
    setting.maxTurn = 1.5f;
    setting.stiffnessFrontSide = stiffnessFor(rig, rig.handling.cornering + kLeanPull);
    setting.stiffnessBackSide = 1;
    // A computer rider holds some handbrake nearly always, which about halves the rear's grip.
    bike.rearSlideCurve =
        Curve::constant(setting.stiffnessFrontSide * kRearMargin * (rig.isPlayers() ? 1 : 2));
    bike.frictionDecreaseWithLeanCurve = Curve::constant(1);
    bike.rearTurnCurve = Curve::constant(0);
    bike.pitchTurnCurve = Curve::linear({{0, 1}, {1, 0.3f}});
    bike.bankTurnCurve = Curve::constant(1);
    bike.bankPowerCurve = Curve::linear({{0, 1}, {0.5f, 1.5f}});
    bike.uprightTorque = rig.handling.mass * kUprightTorquePerKilogram;
    bike.steeringSpeed = 5;
}

void addSoundsAndLights(const Rigging& rig, BikeControl& bike) {
    const Handle<AudioSource> engine = rig.addSound(rig.root, rig.handling.engine, true);
    engine->playOnEnable = true;
    engine->volume = 0;
    engine->minDistance = 4;  // the bike turns it up to full, so distance has to tame it
    bike.bikeSounds = {.lowCrash = rig.addSound("crash_sound", Sound::Bump),
                       .nitro = rig.addSound("nitro_sound", Sound::Wind, true),
                       .switchGear = rig.addSound("gear_sound", Sound::GearShift),
                       .skidding = rig.addSound("skid_sound", Sound::Skid, true)};
    bike.bikeSounds.nitro->volume = 0;
    bike.bikeSounds.switchGear->volume = 0.4f;
    bike.skidVolumeMultiplier = 0.6f;
    bike.skidMarkOffset = 0.02f;

    bike.bikeParticles.shiftParticle1 = addNitroFlame(rig.root, rig.hub->trailLeft->localPosition());
    bike.bikeParticles.shiftParticle2 = addNitroFlame(rig.root, rig.hub->trailRight->localPosition());
    for (const Lamp& lamp : rig.model.brakeLamps) {
        bike.bikeLights.brakeLights.push_back(
            addFlare(rig.root, "brake_light", lamp.position, lamp.color, 0.6f));
        bike.bikeLights.brakeLights.back()->brightness = 0;
    }
}

void fitForPlayer(const Rigging& rig, BikeControl& bike) {
    bike.raceMode = true;
    bike.dashTarget = rig.dashTarget;
    bike.followTarget = rig.followTarget;
    const Handle<BikeGUI> dashboard = rig.root->add<BikeGUI>();
    dashboard->isRunning = true;
    dashboard->dashboardTemplate = templateNamed("bike_dashboard");
}

}  // namespace

void rigAsBike(const Rigging& rig) {
    BikeControl& bike = *rig.root->add<BikeControl>();
    bike.isAI = !rig.isPlayers();
    bike.camTarget = rig.root->addChild("centre_of_mass", kUp * kCentreOfMassHeight);
    rig.body->setCentreOfMass(bike.camTarget->localPosition());
    rig.body->setInertia(kInertiaPerKilogram * rig.handling.mass);
    addRunningGear(rig, bike);
    setEngine(rig, bike);
    setSteering(rig, bike);
    addSoundsAndLights(rig, bike);
    for (const BreakablePiece& breakable : rig.model.breakables) addBreakable(rig, breakable);
    addRider(rig.root, bike.bikeSetting.bikeSteer, rig.model);
    if (rig.isPlayers()) fitForPlayer(rig, bike);
}

}  // namespace adeda::content

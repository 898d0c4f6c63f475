// The motorbike's wheels, balance, steering and skids.
#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/effects/skidmarks.h"

namespace adeda {
namespace {

constexpr float kFullSpeed = 300;  // the end of the speed curves
constexpr float kFullLean = 60;    // degrees; the end of the lean curve
constexpr float kHandbrakeGrip = 0.48f;
constexpr float kOwnGravity = 1.05f;     // of the world's
constexpr float kSteepestOwnFloor = 70;  // degrees of bank
constexpr float kLeanPerBank = 0.64f;
constexpr float kRidingAngularDrag = 20;
constexpr Vec3 kAirborneWheelPull{0, -500, 0};  // N
constexpr float kLowestAxle = -10;
constexpr float kSkidMarkWidth = 0.24f;
constexpr float kSkidMarkLift = 0.1f;
constexpr float kAudibleSkid = 0.05f;

/// 0..1 for 0..90 degrees either way.
float shareOfRightAngle(float degrees) {
    return clamp01(std::abs(degrees) / 90);
}

// Half the mesh's scaled size, taken over y and z because the wheel turns about x. Empty without a
// model or mesh, and SetWheelComponent() then falls back on the configured radius.
std::optional<float> measureRadius(const SceneObject& wheel) {
    const Handle<MeshRenderer> model = wheel.getInChildren<MeshRenderer>(Inactive::Include);
    if (!model || !model->sharedMesh) return {};
    const Vec3 extents = model->sharedMesh->bounds().extents() * model->object().worldScale();
    return std::max(extents.y, extents.z);
}

}  // namespace

BikeControl::WheelComponent BikeControl::SetWheelComponent(Handle<SceneObject> wheel,
                                                           Handle<SceneObject> axle, bool drive,
                                                           float maxSteer) {
    // The collider gets a holder of its own on the bike, so the spin of the visible wheel does not
    // turn it too.
    const Handle<SceneObject> holder =
        object().addChild(wheel->name() + "WheelCollider", object().pointToLocal(wheel->position()));
    const Handle<WheelCollider> collider = holder->add<WheelCollider>();
    collider->radius = measureRadius(*wheel).value_or(bikeWheels.setting.Radius);
    return {.wheel = wheel,
            .axle = axle,
            .collider = collider,
            .startPos = axle->localPosition(),
            .maxSteer = maxSteer,
            .drive = drive,
            .pos_y = holder->localPosition().y};
}

// Called on every physics step, since the rear wheel's sideways stiffness follows speed, lean,
// bank and the handbrake. The front wheel is known by its place at the head of the list.
void BikeControl::updateWheelValues() {
    const WheelSetting& setting = bikeWheels.setting;
    for (const WheelComponent& wheel : wheels) {
        const bool isFront = &wheel == &wheels.front();
        WheelCollider& collider = *wheel.collider;
        collider.suspensionDistance = setting.Distance;
        collider.spring = bikeSetting.springs;
        collider.damper = bikeSetting.dampers;
        collider.mass = setting.Weight;
        if (!setting.AutomaticRadius) collider.radius = setting.Radius;

        FrictionCurve& forward = collider.forwardFriction;
        forward.extremumSlip = 2;
        forward.asymptoteSlip = 20;
        forward.asymptoteValue = 5000;
        forward.stiffness = isFront ? bikeSetting.stiffnessFront : bikeSetting.stiffnessBack;

        FrictionCurve& sideways = collider.sidewaysFriction;
        sideways.asymptoteSlip = 2;
        sideways.asymptoteValue = 7500;
        const float rearSide = inGravityVolume() ? bikeSetting.stiffnessBackSide : getRearSlide();
        sideways.stiffness = isFront ? bikeSetting.stiffnessFrontSide : rearSide;
    }
}

float BikeControl::getClampedSpeedPercent() const {
    return clamp01(std::abs(speed) / kFullSpeed);
}

// Speed, handbrake and lean multiply, then the bank is added. With 0.8 from the speed curve, a
// slide wanted, 1 from the lean curve and a bank of 45 degrees: 0.8 * 0.48 * 1 + 0.5 = 0.884.
// Steep banks therefore give grip back, up to the limit of 1.
float BikeControl::getRearSlide() const {
    const float bySpeed =
        rearSlideCurve.evaluate(getClampedSpeedPercent()) * (wantsSlide() ? kHandbrakeGrip : 1);
    const float byLean = frictionDecreaseWithLeanCurve.evaluate(clamp01(std::abs(MotorRotation) / kFullLean));
    return clamp01(bySpeed * byLean + std::abs(surfaceAngle / 90));
}

// Gravity towards the bike's own floor is what holds it on loops and walls.
void BikeControl::pullTowardsFloor() {
    if (!myController || !GameManager::playerInGame()) return;
    // grounded and surfaceAngle are still those of the step before, as followGround() and
    // keepUpright() run later in the step.
    if (!inGravityVolume() && !(grounded && std::abs(surfaceAngle) < kSteepestOwnFloor)) return;
    const Vec3 ownGravity = object().up() * -length(physics::kGravity);
    // World gravity keeps acting, so only the difference is added, and an upright bike on level
    // ground gets nothing. Upside down the difference is 2 g upwards, 2.1 g with the factor, which
    // leaves 1.1 g pressing the bike to its floor.
    body_->addForce((ownGravity - physics::kGravity) * kOwnGravity, ForceMode::Acceleration);
}

// The angle between the road's crosswise direction and a level one; 0 unless both wheels touch.
// For a bike heading along +z, a road normal tipped 30 degrees towards +x gives +30.
float BikeControl::measureBank() const {
    const std::optional<WheelHit> front = wheels.front().collider->groundHit();
    const std::optional<WheelHit> rear = wheels.back().collider->groundHit();
    if (!front || !rear) return 0;
    const Vec3 along = front->point - rear->point;
    const Vec3 acrossRoad = cross(along, (front->normal + rear->normal) * 0.5f);
    return clamp(sign(acrossRoad.y) * angleBetween(acrossRoad, cross(along, kUp)), -90, 90);
}

void BikeControl::keepUpright() {
    // Set ahead of the return below, because steering, rear grip and the pull to the floor read it
    // as well.
    surfaceAngle = crash ? 0 : measureBank();
    if (crash || (inGravityVolume() && grounded)) return;
    const float roll = getLocalDegrees(object().rotation()).z;
    // The roll aimed at is the wanted lean less 0.64 of the bank. With a lean of 10, a bank of 30
    // and no roll yet, the error is 10 - 19.2 = -9.2 degrees, and the torque grows in proportion.
    const float error = MotorRotation - surfaceAngle * kLeanPerBank - roll;
    // A bike that stands exactly upright must still be able to start leaning.
    if (std::abs(roll) > 0.01f || std::abs(error) > 0.01f) {
        body_->addTorque(object().forward() * (error * uprightTorque));
    }
}

// Holds the roll at zero while the game stands still; a bike already down is left lying.
void BikeControl::standBy() {
    if (crash) return;
    body_->angularDrag = kRidingAngularDrag;
    body_->addTorque(object().forward() * (-getLocalDegrees(object().rotation()).z * uprightTorque));
}

void BikeControl::spinVisibleWheel(WheelComponent& wheel) {
    // rpm * 360 / 60 is degrees a second, so 60 rpm makes one turn a second. The wrap keeps the
    // angle from growing without end and losing precision.
    wheel.rotation = repeat(wheel.rotation + time::kPhysicsStep * wheel.collider->rpm() * 360 / 60, 360);
    wheel.wheel->setLocalRotation(angleAxis(wheel.rotation, kRight));
}

void BikeControl::followGround(int wheelIndex) {
    const WheelComponent& wheel = wheels[wheelIndex];
    const std::optional<WheelHit> hit = wheel.collider->groundHit();
    const Handle<AudioSource> thud = bikeSounds.lowCrash;
    Vec3 axle = wheel.axle->localPosition();
    // Both wheels write this in turn, so after the loop in onPhysicsStep() it tells the rear
    // wheel's state.
    grounded = hit.has_value();
    if (hit) {
        if (thud) thud->volume = lerp(thud->volume, 0, 0.02f);
        const float height =
            dot(wheel.wheel->position() - hit->point, object().up()) / object().worldScale().x;
        // Moves the axle by the gap between tyre and ground: a wheel centre 0.35 above the contact
        // with a radius of 0.3 comes down by 0.05. The collider's own height, pos_y, is the upper
        // stop.
        axle.y = clamp(axle.y - (height - wheel.collider->radius), kLowestAxle, wheel.pos_y);
        body_->angularDrag = crash ? 0 : kRidingAngularDrag;
    } else {
        if (thud) thud->volume = lerp(thud->volume, 1, 0.01f);
        body_->addForce(kAirborneWheelPull);
        axle.y = wheel.startPos.y - bikeWheels.setting.Distance;
    }
    wheel.axle->setLocalPosition(axle);
    quietWheelParticle(wheelIndex, grounded);
}

void BikeControl::quietWheelParticle(int wheelIndex, bool onGround) {
    // A reference, because the instance made below must be kept: a copy would leave the slot empty
    // and make another on the next step.
    Handle<SceneObject>& particle = Particle[wheelIndex];
    if (!particle && onGround && bikeParticles.brakeParticlePerfab) {
        particle =
            instantiate(bikeParticles.brakeParticlePerfab, wheels[wheelIndex].wheel->position(), kNoRotation);
        particle->setName("WheelParticle");
        particle->setParent(object());
        particle->add<AudioSource>();
    }
    if (!particle) return;
    if (const auto smoke = particle->get<ParticleSystem>()) smoke->emitting = false;
    if (const auto sound = particle->get<AudioSource>()) {
        sound->volume = onGround ? lerp(sound->volume, 0, time::delta() * 10) : 0;
    }
}

void BikeControl::steerWheels() {
    currentPitch = getLocalDegrees(object().rotation()).x;
    const float byPitch = pitchTurnCurve.evaluate(shareOfRightAngle(currentPitch));
    const float byBank = inGravityVolume() ? 1 : bankTurnCurve.evaluate(shareOfRightAngle(surfaceAngle));
    const float maxAngle = bikeSetting.maxSteerAngle;
    // The divisor thins out steering with speed. With a maxSteerAngle of 40 and a scale of 1 it
    // stays 1 up to speed 40 and is 2 at 80, which halves the angle.
    const float limit = clamp(speed / object().worldScale().x / maxAngle, 1, maxAngle);
    const float share = byBank * byPitch * _steer / limit;

    const WheelComponent& front = wheels.front();
    front.collider->steerAngle = share * front.maxSteer;

    const WheelComponent& rear = wheels.back();
    if (const std::optional<WheelHit> hit = rear.collider->groundHit()) {
        laySkid(*hit);
    } else {
        lastSkidIndex = Skidmarks::kNewStrip;
    }
    const float counterSteer = useRearSteer ? rearTurnCurve.evaluate(getClampedSpeedPercent()) : 0;
    rear.collider->steerAngle = -share * counterSteer * rear.maxSteer;
}

void BikeControl::laySkid(const WheelHit& hit) {
    const float intensity = clamp01(std::abs(hit.sidewaysSlip) / skidMarkMax);
    skidVolumeTarg = 0;
    if (intensity > skidMarkMin) {
        const Vec3 at = hit.point + kUp * kSkidMarkLift + body_->velocity() * skidMarkOffset;
        if (m_skidmarks) {
            // The returned index goes in again with the next mark, which joins the marks into one
            // strip.
            lastSkidIndex =
                m_skidmarks->AddSkidMark(at, hit.normal, intensity, kSkidMarkWidth, lastSkidIndex);
        }
        // With a skidSmokeMin of 0.2, an intensity of 0.8 gives the full multiplier.
        skidVolumeTarg = skidVolumeMultiplier * std::max(intensity - skidSmokeMin, 0.0f) / 0.6f;
    } else {
        lastSkidIndex = Skidmarks::kNewStrip;  // or the next skid would be joined to this one across the city
    }
    skidVolume += (skidVolumeTarg - skidVolume) * time::kPhysicsStep * skidVolumeSpeed;

    const Handle<AudioSource> sound = bikeSounds.skidding;
    if (!sound) return;
    if (skidVolume > kAudibleSkid) {
        if (!sound->isPlaying()) sound->play();
        sound->volume = skidVolume;
    } else if (sound->isPlaying()) {
        sound->stop();
    }
}

}  // namespace adeda

/*
 * Turns the car's speed, throttle, brakes and tyre slip into pitch and volume each frame, and
 * plays a sound for hard contacts. The gear is chosen first, because the revs are measured against
 * that gear's top speed. Revs, load and skid ratio ease towards their targets; lerp clamps its
 * factor, so a long frame lands on the target and does not overshoot.
 */
#include "engine/carkit/car_audio.h"

#include "engine/audio/audio_source.h"

namespace adeda {

ADEDA_COMPONENT(CarAudio);

namespace {

constexpr float kStandstill = 0.5f;      // m/s
constexpr float kShiftDownBelow = 0.9f;  // of the lower gear's top speed
constexpr float kGearSpread = 0.8f;      // below 1, the low gears are the longer ones
constexpr float kRevEasing = 9;          // 1/s
constexpr float kOffThrottleVolume = 0.6f;

constexpr float kSkidFrom = 3;       // m/s of side slip
constexpr float kFullSkid = 11;      // m/s
constexpr float kBrakeSkid = 0.55f;  // the skid ratio of a full stop from speed
constexpr float kSkidEasing = 10;    // 1/s
constexpr float kSkidVolume = 0.55f;

constexpr float kImpactFrom = 2.5f;  // m/s
constexpr float kFullImpact = 20;    // m/s

}  // namespace

void CarAudio::onEnable() {
    car_ = get<CarController>();
    for (const Handle<AudioSource> source : {engine, skid}) {
        // Starts silent; onFrame raises the volume and starts playback.
        if (source) source->volume = 0;
    }
}

void CarAudio::onDisable() {
    for (const Handle<AudioSource> source : {engine, skid}) {
        if (source) source->stop();
    }
    skidRatio_ = 0;
}

void CarAudio::onFrame() {
    if (!car_) return;
    const float speed = car_->forwardSpeed();
    shiftGear(speed);
    updateEngine(speed);
    updateSkid(speed);
}

float CarAudio::topSpeedOfGear(int gear) const {
    // With 5 gears and 44 m/s, first gear tops out at about 12.1 and second at 21.1. Gears -1 and
    // 0 use the figure for first.
    return topGearSpeed * std::pow(float(std::max(gear, 1)) / float(std::max(gearCount, 1)), kGearSpread);
}

void CarAudio::shiftGear(float speed) {
    if (speed < kStandstill) {
        gear_ = speed < -kStandstill ? -1 : 0;
    } else if (gear_ < 1) {
        gear_ = 1;
    } else if (gear_ < gearCount && speed > topSpeedOfGear(gear_)) {
        // Moves one gear a frame. Changing up at 12.1 but back down only below 10.9 keeps the gear
        // from flickering at a steady speed.
        ++gear_;
    } else if (gear_ > 1 && speed < topSpeedOfGear(gear_ - 1) * kShiftDownBelow) {
        --gear_;
    }
}

void CarAudio::updateEngine(float speed) {
    const float throttle = std::abs(car_->throttleInput);
    const bool revsFreely = car_->groundedWheelCount() == 0;
    // With no wheel on the ground, speed says nothing about the engine, so the revs follow the
    // throttle.
    const float wanted = revsFreely ? throttle : clamp01(std::abs(speed) / topSpeedOfGear(gear_));
    revs_ = lerp(revs_, wanted, kRevEasing * time::delta());
    load_ = lerp(load_, throttle, kRevEasing * time::delta());
    if (!engine) return;
    engine->pitch = lerp(idlePitch, maxPitch, revs_);
    engine->volume = engineVolume * lerp(kOffThrottleVolume, 1, load_);
    if (!engine->isPlaying()) engine->play();
}

void CarAudio::updateSkid(float speed) {
    const float braking =
        std::max(clamp01(car_->brakeInput / car_->fullBrakeInput), square(car_->handbrake()));
    const float brakeSkid = kBrakeSkid * braking * inverseLerp(kSkidFrom, kFullSkid, std::abs(speed));
    float wanted = 0;
    for (const CarController::Wheel& wheel : car_->wheels) {
        if (const auto hit = wheel.collider ? wheel.collider->groundHit() : std::nullopt) {
            // Braking counts only inside this test, so a car in the air falls silent even with its
            // brakes on. The worst wheel sets the level.
            wanted =
                std::max({wanted, brakeSkid, inverseLerp(kSkidFrom, kFullSkid, std::abs(hit->sidewaysSlip))});
        }
    }
    skidRatio_ = lerp(skidRatio_, wanted, kSkidEasing * time::delta());
    if (!skid) return;
    skid->volume = kSkidVolume * skidRatio_;
    // Easing only creeps towards 0, so a threshold decides when to stop the loop.
    const bool audible = skidRatio_ > 0.02f;
    if (audible != skid->isPlaying()) audible ? skid->play() : skid->stop();
}

void CarAudio::onContactBegin(const Collision& collision) {
    // Only speed along the first contact's normal counts, so a long scrape stays quiet. The
    // contact list must not be empty.
    const float closingSpeed = dot(collision.relativeVelocity, collision.contacts.front().normal);
    if (!enabled() || !impact || closingSpeed < kImpactFrom) return;
    // Harder hits are louder and deeper: 11.25 m/s gives strength 0.5, volume 0.625 and pitch 1.1.
    const float strength = inverseLerp(kImpactFrom, kFullImpact, closingSpeed);
    impact->volume = lerp(0.25f, 1, strength);
    impact->pitch = lerp(1.3f, 0.9f, strength);
    impact->play();
}

}  // namespace adeda

#pragma once

#include "engine/carkit/car_controller.h"
#include "engine/physics/contacts.h"

namespace adeda {

class AudioSource;

/// The engine, tyre and impact sounds of the car on its object. The car has no gearbox: the revs climb
/// through gears that exist only for the ear. Silent while disabled.
class CarAudio : public Component, public ContactListener {
public:
    // Any of these may be null. The first two loop.
    Handle<AudioSource> engine;
    Handle<AudioSource> skid;
    Handle<AudioSource> impact;

    int gearCount = 5;
    float topGearSpeed = 44;  ///< m/s at the top of the last gear
    float idlePitch = 0.7f;
    float maxPitch = 2;
    float engineVolume = 0.6f;

    /// -1 in reverse, 0 at rest, else 1 to gearCount.
    int gear() const { return gear_; }
    /// 0..1, how hard the tyres slide.
    float skidRatio() const { return skidRatio_; }

    void storedFields(Fields& f) override {
        f(engine, skid, impact, gearCount, topGearSpeed, idlePitch, maxPitch, engineVolume);
    }
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onContactBegin(const Collision& collision) override;

private:
    float topSpeedOfGear(int gear) const;
    void shiftGear(float speed);
    void updateEngine(float speed);
    void updateSkid(float speed);

    Handle<CarController> car_;
    int gear_ = 0;
    float revs_ = 0;  ///< 0..1
    float load_ = 0;  ///< 0..1
    float skidRatio_ = 0;
};

}  // namespace adeda

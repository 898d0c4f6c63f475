/*
 * Rewards a car that drives in, with a boost from a pad or fuel from a cone, then rests until Tick
 * re-arms it. State and the visible pickup change together through setReady.
 */
#include "world/pads/c_ground_boost.h"

#include "core/frame_ticker.h"
#include "core/sound/sound_handler.h"
#include "engine/audio/audio_source.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CGroundBoost);

namespace {

constexpr float kPadRest = 0.05f;  // s
constexpr float kConeRest = 8;
constexpr float kConeFuel = 0.24f;

}  // namespace

void CGroundBoost::onTriggerEnter(Collider& other) {
    // Only cones need the player nearby; a pad also serves cars far away.
    if (_state != PickupState::state_ready || (isCone && !s_isNearPlayer(object()))) return;
    // Both rewards dereference _lastCar without a check, so they may run only once a car has been
    // found.
    if (!CarFromCollider(other)) return;
    setReady(false);
    _regeneratingTime = time::now() + (isCone ? kConeRest : kPadRest);
    isCone ? giveFuel() : giveBoost();
}

void CGroundBoost::setReady(bool ready) {
    _state = ready ? PickupState::state_ready : PickupState::state_regenerating;
    if (shownWhileReady) shownWhileReady->setActive(ready);
}

void CGroundBoost::giveBoost() {
    _lastCar->useNos(false, false, false, false, true);
    // The car already has its boost here; distance from the player only suppresses the sound and
    // smoke.
    if (!s_isNearPlayer(object())) return;
    doSound(false);
    Puff::makeManyPuffs(object().position(), false);
}

void CGroundBoost::giveFuel() {
    doSound(true);
    // Adds to what is there: a level of 0.5 is set to 0.74.
    _lastCar->setBoostFuel(_lastCar->boostFuel() + kConeFuel);
    FrameTicker::fullUpdateFrames = 20;
}

void CGroundBoost::doSound(bool cone) {
    using enum SoundHandler::Sounds;
    // A missing source is created on first use and kept for later sounds.
    if (!mySource) mySource = object().add<AudioSource>();
    mySource->playOnEnable = false;
    mySource->loop = false;
    mySource->clip = SoundHandler::randomClip(cone ? popcone : weap_rocket);
    if (cone && _lastCar && !_lastCar->isAI) SoundHandler::playClip(woo);
    mySource->play();
}

void CGroundBoost::Tick() {
    CObject::Tick();
    if (_state == PickupState::state_regenerating && time::now() > _regeneratingTime) {
        setReady(true);
    }
}

void CGroundBoost::ResetObject() {
    CObject::ResetObject();
    setReady(true);
    _regeneratingTime = 0;
    showMesh(true, false);
}

}  // namespace adeda

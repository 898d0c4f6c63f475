/*
 * Hides the sign's renderer on contact, with smoke at the player's vehicle, and shows it again
 * from the physics step.
 */
#include "world/scenery/billboard_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr double kHiddenSeconds = 8;

}  // namespace

ADEDA_COMPONENT(BillboardTrigger);

void BillboardTrigger::onTriggerEnter(Collider&) {
    // Each new contact restarts the wait: hits at 0 and 3 s bring the sign back after 11 s.
    returnTime = time::now() + kHiddenSeconds;
    if (const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar()) {
        Puff::makeManyPuffs(player->object().position(), false);
    }
    if (myClip) myClip->play();
    show(false);
}

void BillboardTrigger::onPhysicsStep() {
    // Idle needs its own test, because the clock is already past -1.
    if (returnTime == kIdle || time::now() <= returnTime) return;
    returnTime = kIdle;
    show(true);
}

void BillboardTrigger::show(bool shown) {
    if (const Handle<Renderer> renderer = get<Renderer>()) renderer->setEnabled(shown);
}

}  // namespace adeda

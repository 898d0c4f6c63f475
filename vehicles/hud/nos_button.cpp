#include "vehicles/hud/nos_button.h"

#include "engine/base/lists.h"
#include "engine/uikit/sprite_widget.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(NosButton);

namespace {

constexpr float kReadyAlpha = 0.75f;
constexpr float kDimAlpha = 0.25f;

void showStep(Handle<SpriteWidget> sprite, const std::vector<std::string>& names, int step) {
    if (sprite && isIndexOf(step, names) && sprite->spriteName() != names[step])
        sprite->setSpriteName(names[step]);
}

}  // namespace

void NosButton::onFrame() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    const Handle<RaceHandler> race = RaceManager::currentRace;
    const bool racing = player && race && race->myState == RaceHandler::RaceState::PLAYING;
    const int step = racing ? truncateToInt(player->boostFuel() * 3) : 0;
    canBoost = step >= 1 && !player->boosting();

    const float alpha = canBoost ? kReadyAlpha : kDimAlpha;
    if (ringSprite && ringSprite->alpha() != alpha) ringSprite->setAlpha(alpha);
    showStep(ringSprite, ringStrings, step);
    showStep(numberSprite, numberStrings, step);
}

void NosButton::onClick() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (canBoost && player) player->useNos(false, false, false, false, false);
}

}  // namespace adeda

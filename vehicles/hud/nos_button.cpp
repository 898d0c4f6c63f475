#include "vehicles/hud/nos_button.h"

#include <algorithm>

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

bool racing() {
    const Handle<RaceHandler> race = RaceManager::currentRace;
    return race && race->myState == RaceHandler::RaceState::PLAYING;
}

/// Whole thirds of the tank.
int fuelStep(const Motorcycle_Controller& player) {
    return truncateToInt(player.boostFuel() * 3);
}

void showStep(Handle<SpriteWidget> sprite, const std::vector<std::string>& names, int step) {
    if (sprite && isIndexOf(step, names) && sprite->spriteName() != names[step])
        sprite->setSpriteName(names[step]);
}

}  // namespace

bool NosButton::pressAllowed() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!player) return false;
    return !RaceManager::currentRace || (racing() && player->takesButtonBoost());
}

void NosButton::onFrame() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    // Any fuel above the least pays for a whole boost, and a press during a boost doubles it.
    canBoost = racing() && pressAllowed();
    // A lit gauge never reads 0: the boost that a press would give is shown even below a third of the tank.
    const int step = std::max(player && racing() ? fuelStep(*player) : 0, canBoost ? 1 : 0);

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

/*
 * Closes the level-end dialog on either button and, if this one confirms, lifts the pause and goes
 * to the garage.
 */
#include "ui/screens/level_end_handler.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/rooter.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"

namespace adeda {

ADEDA_COMPONENT(LevelEndHandler);

void LevelEndHandler::onClick() {
    if (!GameManager::Instance || !Rooter::self) return;
    GameManager::Instance->hidePrefab(Rooter::self->ConfirmLevelEnd_Prefab);
    StateManager::returnButtonClosed();
    // A button that does not confirm stops here and leaves the pause as it is.
    if (!confirms || !Screen_Manager::Instance) return;
    FrameTicker::doPause(false);
    Screen_Manager::Instance->GotoGarage();
}

}  // namespace adeda

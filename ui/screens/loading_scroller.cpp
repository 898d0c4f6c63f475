/*
 * Copies the progress of the game manager's load to the slider on each frame, and leaves the
 * slider alone while there is no load.
 */
#include "ui/screens/loading_scroller.h"

#include "core/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/uikit/slider.h"

namespace adeda {

ADEDA_COMPONENT(LoadingScroller);

void LoadingScroller::onFirstFrame() {
    slidey = get<Slider>();
}

void LoadingScroller::onFrame() {
    const Handle<GameManager> manager = GameManager::Instance;
    if (slidey && manager && manager->ass) slidey->setValue(manager->ass->progress);
}

}  // namespace adeda

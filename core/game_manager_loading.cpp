/*
 * Loads a scene behind the loading panel. loadScene empties the panel stack and starts
 * loadSceneRoutine, which clears the old markers, missions and races, shows the panel, loads,
 * empties the stack again and hands over to loadingCompleteDialogs. A city loads in the background
 * while the routine waits on `ass`; other scenes load in one call.
 */
#include "core/game_manager.h"
#include "core/rooter.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "missions/mission_manager.h"
#include "races/race_manager.h"
#include "services/ads/ad_handler.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_detect.h"

namespace adeda {
namespace {

bool isCity(const std::string& name) {
    return name == Screen_Manager::SCENE_NAME_STUNTCITY || name == Screen_Manager::SCENE_NAME_DRIFTCITY;
}

/// The garage and debug scenes have been folded into the first one.
std::string sceneBehind(const std::string& name) {
    const bool isRetired =
        name == Screen_Manager::SCENE_NAME_GARAGE || name == Screen_Manager::SCENE_NAME_DEBUG;
    return isRetired ? Screen_Manager::SCENE_NAME_MAIN : name;
}

// Called before the load begins: run later, it could wipe what the new scene has added to these
// lists.
void clearSceneRegistries() {
    if (MinimapManager::Instance) MinimapManager::Instance->ClearAllMarkers();
    MissionManager::ClearMissions();
    RaceManager::ClearRaces();
}

}  // namespace

void GameManager::loadScene(const std::string& levelName) {
    removeAllPrefabs();
    if (levelName.empty()) return log::error("Attempted to load invalid scene! ({})", levelName);
    startRoutine(loadSceneRoutine(levelName));
}

// Takes the name by value, because the routine lives on past its caller and a reference could
// dangle after the first wait.
Routine GameManager::loadSceneRoutine(std::string levelName) {
    clearSceneRegistries();
    AdHandler::hideAdvert();
    if (Rooter::self) displayPrefab(Rooter::self->Loading_Prefab);
    // The panel is on screen before the work begins.
    co_await waitEndOfFrame();
    co_await waitEndOfFrame();

    if (isCity(levelName)) {
        ass = scene::loadInBackground(levelName);
        co_await waitUntil([this] { return !ass || ass->isDone; });
    } else {
        scene::load(sceneBehind(levelName));
    }
    ass = nullptr;
    co_await waitFrame();

    removeAllPrefabs();
    // Passes the name asked for, not the one from sceneBehind, so a request for the garage still
    // reaches the garage test there.
    startRoutine(loadingCompleteDialogs(levelName));
}

Routine GameManager::loadingCompleteDialogs(std::string levelName) {
    if (isCity(levelName)) {
        removeAllPrefabs();
        StateManager::loadingFinished();
        Moo_Detect::show();
        StateManager::levelLoaded = true;
    } else if (levelName == Screen_Manager::SCENE_NAME_MAIN ||
               levelName == Screen_Manager::SCENE_NAME_GARAGE) {
        StateManager::loadingFinished();
        log::error("DEPRECATED");
    }
    co_await waitFrame();
}

}  // namespace adeda

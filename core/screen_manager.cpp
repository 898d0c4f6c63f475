/*
 * Moves the player between the garage, race select, loading and driving. Button names arrive in
 * buttonPressed, which asks StateManager for leave where a screen needs it and then calls the
 * matching method. GotoGarage and GotoLevelSelect switch the game camera off and the garage set
 * on; ShowHud undoes that, brings back the HUD panels and marks the player as in the game.
 * GotoLoading and GotoMainMenu raise the loading flag and leave the rest to
 * GameManager::loadScene.
 */
#include "core/screen_manager.h"

#include "core/game_manager.h"
#include "core/rooter.h"
#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "missions/mission_manager.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "services/ads/ad_handler.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/vexa_manager.h"
#include "ui/hud/mobile_hud_handler.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/backscreen_manager.h"
#include "ui/screens/moo_detect.h"
#include "ui/screens/moo_garage.h"
#include "ui/screens/moo_select.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object_manager.h"
#include "world/rendering/material_switcher.h"

namespace adeda {

ADEDA_COMPONENT(Screen_Manager);

namespace {

constexpr float kLoadInSeconds = 2.8f;
constexpr int kWidthForBanner = 620;  // pixels; on a narrower screen it would cover buttons

void enableGameCamera(bool enabled) {
    if (const Handle<Camera> camera = CamEffects::currentCamera()) camera->setEnabled(enabled);
}

/// Returns the set's container, if the scene has one.
Handle<SceneObject> showGarageSet(bool shown) {
    const Handle<SceneObject> container = scene::find(Screen_Manager::kGarageContainer);
    // Only the first child is switched. The container comes back either way, and GotoGarage puts
    // the camera at its position.
    if (container) setShown(container->child(0), shown);
    return container;
}

// Picks between unhiding and rebuilding. After GotoLevelSelect the HUD is still stacked, merely
// hidden, so it is unhidden as it was; a rebuild reads stuntsEnabled and combosEnabled anew and
// stacks their panels above the HUD.
void showHudPanels(GameManager& manager, const Rooter& panels, bool reload) {
    // The garage empties the stack, after which there is nothing to unhide.
    if (!reload && holds(manager.activeUIPrefabs, panels.MobileHUD_Prefab)) return manager.unHideAllPrefabs();
    manager.removeAllPrefabs();
    manager.displayPrefab(panels.MobileHUD_Prefab);
    if (manager.stuntsEnabled) manager.displayPrefab(panels.BonusText_Prefab);
    if (manager.combosEnabled) manager.displayPrefab(panels.ComboText_Prefab);
}

/// For testers: the cheap materials, and the race's own driver at the player's wheel.
void toggleAutopilot() {
    log::info("g_mini");
    if (const auto switcher = MaterialSwitcher::self) switcher->switcherEnabled = !switcher->switcherEnabled;
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!player || !player->competitor) return;
    // Both switches are flipped, not set, so the driver and the player's input take turns only if
    // they start out opposite.
    player->competitor->m_AIEnabled = !player->competitor->m_AIEnabled;
    if (const Handle<CarMain> input = player->get<CarMain>()) input->setEnabled(!input->enabled());
}

/// Without its panel the confirmation would hold the world still with nothing on screen to let it go.
void confirmLevelEnd() {
    const Handle<SceneObject> panel = Rooter::self ? Rooter::self->ConfirmLevelEnd_Prefab : nullptr;
    if (!panel || !GameManager::Instance) return log::warning("There is no level-end confirmation to show");
    StateManager::returnButtonOpen();
    GameManager::Instance->displayPrefab(panel);
}

void askForBanner() {
    const int width = screen::width();
    // A width of 620 still gets the banner; at 600 the event reports 20 pixels of overlap.
    if (width >= kWidthForBanner) return AdHandler::showAdvert(true, true);
    analytics::event(
        "Banner overlap",
        fmt::format("Device width was {} meaning {} pixels of the buttons were being overlapped!", width,
                    kWidthForBanner - width));
}

}  // namespace

void Screen_Manager::onCreate() {
    // The first instance stays; a later one does not replace it while it lives.
    if (!Instance) Instance = this;
}

void Screen_Manager::onFrame() {
    countDownLoadIn();
    // At zero or below the timer is idle; the frame in which it runs out calls evalIntroClosed and
    // ShowHud once.
    if (debugTimer <= 0) return;
    debugTimer -= time::kPhysicsStep;
    if (debugTimer > 0) return;
    debugTimer = 0;
    StateManager::evalIntroClosed();
    ShowHud(false, false);
}

void Screen_Manager::countDownLoadIn() {
    // loadInFrames holds seconds and runs down only while the player is in the game: from 2.8 it
    // passes 0 after 2.8 s and rests at -1 a second later.
    if (GameManager::playerInGame()) loadInFrames = std::max(-1.0f, loadInFrames - time::delta());
}

void Screen_Manager::onMessage(Message& m) {
    m.answer("buttonPressed", this, &Screen_Manager::buttonPressed);
    m.answer("GotoGarage", this, &Screen_Manager::GotoGarage);
    m.answer("GotoGame", this, &Screen_Manager::GotoGame);
    m.answer("GotoMainMenu", this, &Screen_Manager::GotoMainMenu);
}

void Screen_Manager::ProcessClick(std::string_view inString) {
    if (Instance) Instance->buttonPressed(inString);
}

// A name that is not listed, or whose StateManager test fails, is dropped without a message.
void Screen_Manager::buttonPressed(std::string_view inString) {
    if (inString == "global_minimap") {
        toggleAutopilot();
    } else if (inString == "global_garage" && StateManager::loadingAvailable()) {
        GotoGarage();
    } else if (inString == "global_select" && StateManager::controlSelectAvailable()) {
        GotoLevelSelect(false);
    } else if (inString == "global_moregames") {
        analytics::event("MoreGames Clicks", "Game start screen");
        if (GameManager::Instance) application::openUrl(GameManager::Instance->MoreGames_URL);
    } else if (inString == "global_backscreen") {
        analytics::event("MoreGames Clicks", "To the back screen!");
        if (Backscreen_Manager::Instance) Backscreen_Manager::Instance->openWindow();
    } else if (inString == "btn_levelend" && StateManager::returnButtonAvailable()) {
        confirmLevelEnd();
    }
}

void Screen_Manager::GotoGarage() {
    const Handle<Camera> camera = CamEffects::currentCamera();
    if (camera) camera->object().setLocalPose(kZero, fromEuler(0, 180, 0));
    if (!StateManager::carSelectAvailable()) return;

    CObjectManager::RestoreStuff();
    if (GameManager::Instance) GameManager::Instance->removeAllPrefabs();
    // Set before the garage screens open, because NotInGarage reads this flag as its object is
    // created.
    GameManager::setPlayerInGarage(true);
    GameManager::setPlayerInGame(false);
    StateManager::returnButtonClosed();
    analytics::screen("Garage");
    if (const auto player = Motorcycle_Controller::playerCar()) destroyNow(player->object());

    const Handle<SceneObject> garage = showGarageSet(true);
    if (camera && garage) camera->object().setPosition(garage->position());
    enableGameCamera(false);
    StateManager::carSelectOpen();
    for (const Handle<RaceHandler> race : scene::findComponents<RaceHandler>())
        race->setTriggers(false, false);

    if (GameManager::rapidTesting) return Moo_Select::show();
    Moo_Garage::show();
}

void Screen_Manager::GotoLevelSelect(bool /*doControls*/) {
    if (!StateManager::carSelectAvailable()) return;
    // A running mission or race is cancelled instead, and this call goes no further. With both
    // running, the mission is the one cancelled here.
    if (MissionManager::currentMission) return MissionManager::cancelMission();
    if (RaceManager::currentRace) return RaceManager::cancelRace(false);

    StateManager::controlSelectOpened();
    enableGameCamera(false);
    showGarageSet(true);  // or the screen would grow over nothing
    // Stops a load-in countdown that is still running.
    loadInFrames = -1;
    // Hidden, not removed, so ShowHud can bring the same panels back.
    if (GameManager::Instance) GameManager::Instance->hideAllPrefabs();
    Moo_Select::show();
}

void Screen_Manager::GotoGame() {
    // From scene 0 the city must be loaded first; loadingCompleteDialogs then shows Moo_Detect,
    // the screen that the direct path below ends with.
    if (scene::currentIndex() == 0) {
        log::info("Editor: Looping back to GotoGame via async menu...");
        return GotoLoading(true);
    }
    log::info("Editor: GotoGame proceeding...  CurrentlyLoading=" +
              text::boolean(StateManager::_currentlyLoading));
    MooManager::hideAllMenus();
    enableGameCamera(true);
    askForBanner();
    // ShowHud makes the matching controlSelectClosed call.
    StateManager::controlSelectOpened();
    Moo_Detect::show();
}

void Screen_Manager::GotoLoading(bool isStunt) {
    // Nothing could load the city, and the loading flag would stay up for good.
    if (!GameManager::Instance)
        return log::error("There is no game manager to load {}", SCENE_NAME_STUNTCITY);
    // Raised before the load starts; loadingCompleteDialogs calls loadingFinished when the city is
    // in.
    StateManager::loadingStarted();
    currentlyStunt = isStunt;
    if (Vexa_Manager::Instance) Vexa_Manager::Instance->ResetMainBanners(-1);
    GameManager::Instance->loadScene(SCENE_NAME_STUNTCITY);
}

void Screen_Manager::GotoMainMenu() {
    // Checked before the flags change, so a failed call leaves the state as it was.
    if (!GameManager::Instance) return log::error("There is no game manager to load {}", SCENE_NAME_MAIN);
    StateManager::returnButtonClosed();
    StateManager::loadingStarted();
    GameManager::setPlayerInGame(false);
    GameManager::Instance->loadScene(SCENE_NAME_MAIN);
}

// Reverses the showGarageSet(true) and enableGameCamera(false) of GotoGarage and GotoLevelSelect;
// the set goes before the camera comes back on.
void Screen_Manager::showCity() {
    Moo_Garage::removePreview();
    showGarageSet(false);
    enableGameCamera(true);
}

// reloadHud forces the panels to be built again, and sendCarToCam hands the camera to the player's
// vehicle. Without a vehicle, the panels and flags are still set.
void Screen_Manager::ShowHud(bool reloadHud, bool sendCarToCam) {
    mobileHUD_handler::refresh();
    showCity();
    // firstTime must still be up here, as it forces the first build; the last line of the method
    // lowers it.
    if (Rooter::self && GameManager::Instance)
        showHudPanels(*GameManager::Instance, *Rooter::self, reloadHud || firstTime);

    StateManager::carSelectClosed();
    StateManager::controlSelectClosed();
    StateManager::loadingFinished();
    // Also lets countDownLoadIn run, which stands still outside the game.
    GameManager::setPlayerInGame(true);
    GameManager::setPlayerInGarage(false);

    if (const auto player = Motorcycle_Controller::playerCar(); player && sendCarToCam) {
        player->sendToCamera(true);
        CamSmoothFollow::rigidBodyOverride = nullptr;
    }
    // Back on the road after a result card, the player drives in the view they chose before it.
    if (sendCarToCam && CameraSwitch::Instance) CameraSwitch::Instance->resumeChosenView();
    // The exchange lowers the flag as it reads it, so the load-in countdown starts on the first
    // call and later returns to the road skip it.
    if (std::exchange(firstTime, false)) loadInFrames = kLoadInSeconds;
}

}  // namespace adeda

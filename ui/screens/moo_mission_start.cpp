/*
 * Runs the intro that precedes a race or a mission, from title and typed description to the
 * handover to play. popUp resets the timers and steps, and safeUpdate then drives the intro each
 * frame against poppedUpTime. A race goes through a timed countdown that ends by pressing
 * "btn_play" itself, whereas a mission shows its quarry once and waits for the player. Both starts
 * thus share one path in buttonPressed. close is the way out when the race or mission ends first,
 * and doingIntro tells it whether the menu still has to be taken down.
 */
#include "ui/screens/moo_mission_start.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/uikit/label.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "services/ads/ad_handler.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_detect.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(Moo_MissionStart);

namespace {

constexpr double kAdvertDelay = 3;     // s
constexpr double kQuarryShotTime = 5;  // s into a mission's intro
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkedOutAlpha = 0.00001f;
constexpr float kHudReturnDelay = 0.1f;  // s

// The stored number counts from zero, so number 4 is shown as 5, with moarZeros given a width of
// 2.
std::string numberedTitle(int number, const std::string& title) {
    return "[ffff88]" + TT::moarZeros(number + 1, 2) + "[-] : " + title + "!";
}

// A mission takes precedence over a race when both are set.
std::string currentTitle() {
    if (const auto mission = MissionManager::currentMission) {
        return numberedTitle(mission->missionNumber, mission->missionTitle);
    }
    const Handle<RaceHandler> race = RaceManager::currentRace;
    if (!race) return "Loading...";
    if (RaceManager::isFirstRace()) return "[ffff88] Quick Tutorial [-]";
    return numberedTitle(race->raceNumber, race->raceTitle);
}

std::string rulesOf(const RaceHandler& race) {
    if (RaceManager::isFirstRace()) return ":nostar: No stars here! Strap in, driver.";
    return ":star::star::star: - Finish [ffff60]Top 3[-]\n:star: - " +
           RaceHandler::miniStringForBonusType(race.myBonusType);
}

}  // namespace

void Moo_MissionStart::show() {
    MooManager::show("moo_missionstart");
}

void Moo_MissionStart::close() {
    const Handle<MooMenu> intro = MooManager::self ? MooManager::self->getMenu("moo_missionstart") : nullptr;
    // popDown clears doingIntro, so an intro that has already been closed is not popped down a
    // second time.
    if (doingIntro && intro) intro->popDown(true);
    doingIntro = false;
    // The HUD's return after a start belongs to the run that started.
    Screen_Manager::debugTimer = 0;
    if (StateManager::doingMissionIntro()) StateManager::evalIntroClosed();
}

void Moo_MissionStart::safeStart() {
    if (blinkText) blinkWidget = blinkText->get<Widget>();
}

void Moo_MissionStart::popUp() {
    doingIntro = true;
    // The menu is reused, so without this reset the countdown steps of an earlier race would still
    // count as done.
    steps_ = {};
    poppedUpTime = time::now();
    setText(titleLabel, currentTitle());
    charsCopied = 0;
    setText(descriptionLabel, "...");
    hideWalkies();
    Screen_Manager::showCity();  // the intro shot comes before the HUD
    StateManager::evalIntroOpened();
    if (RaceManager::currentRace) RaceManager::currentRace->myState = RaceHandler::RaceState::INTRO;
    MooMenu::popUp();
}

void Moo_MissionStart::hideWalkies() {
    for (const Handle<Widget> walkie : {walkie_start, walkie_end, walkie_ingame}) {
        if (walkie) walkie->setAlpha(0);
    }
    // The in-game walkie takes over the start pose only if both widgets exist; the fading above
    // copes with any of them missing.
    if (!walkie_start || !walkie_ingame) return;
    const SceneObject& start = walkie_start->object();
    walkie_ingame->object().setLocalPose(start.localPosition(), start.localRotation());
}

void Moo_MissionStart::safePoppingUp() {
    FrameTicker::uiAnimated();
}

void Moo_MissionStart::didPopUp() {
    if (AdHandler::interstitialReady()) {
        GameManager::Instance->forceInterstitial();
        // Shifts everything timed from the pop-up by three seconds, so that it does not run off
        // behind the advert: "GO" moves from 5 s to 8 s, and so does a mission's quarry shot.
        poppedUpTime += kAdvertDelay;
    }
    MooMenu::didPopUp();
}

void Moo_MissionStart::popDown(bool forced) {
    doingIntro = false;
    MooMenu::popDown(forced);
}

void Moo_MissionStart::didPopDown(bool /*forced*/) {
    doingIntro = false;
    MooMenu::didPopDown(false);
}

void Moo_MissionStart::safeUpdate() {
    FrameTicker::uiAnimated();
    blink();
    if (MissionManager::currentMission) introduceMission();
    if (const Handle<RaceHandler> race = RaceManager::currentRace) {
        race->refreshStart();
        typeOut(rulesOf(*race));
        countDown();
    }
}

void Moo_MissionStart::blink() {
    blinkSpeed += time::delta();
    if (blinkSpeed <= kBlinkSeconds) return;
    blinkSpeed = 0;
    // The test against 0.5 toggles between two alphas, of which the lower one is tiny but not
    // zero.
    if (blinkWidget) blinkWidget->setAlpha(blinkWidget->alpha() < 0.5f ? 1 : kBlinkedOutAlpha);
}

// Writes one character more per call, at most once every minUpdateTime. For "abc" it writes "",
// "a", "ab" and "abc"; then charsCopied is 4, greater than the length, and the label is left
// alone. The count is kept between calls, so the text has to stay the same during an intro.
void Moo_MissionStart::typeOut(const std::string& text) {
    if (charsCopied > countOf(text) || time::now() <= lastUpdateTime + minUpdateTime) return;
    setText(descriptionLabel, text.substr(0, charsCopied));
    ++charsCopied;
    lastUpdateTime = time::now();
}

void Moo_MissionStart::introduceMission() {
    MissionHandler& mission = *MissionManager::currentMission;
    mission.refreshStart();
    typeOut(mission.missionText);
    // poppedUpTime doubles as a flag here: -1 means that the shot has been dealt with. It is set
    // even when the mission has no AI car, so the search is not repeated each frame.
    if (poppedUpTime <= -1 || time::now() <= poppedUpTime + kQuarryShotTime) return;
    if (const Handle<Motorcycle_Controller> quarry = mission.getFirstAICar()) {
        quarry->sendToCamera(false);
        CamSmoothFollow::rigidBodyOverride = quarry->body;
    }
    poppedUpTime = -1;
}

// Clears the override even without a player vehicle, so the camera does not stay tied to the
// quarry's body.
void Moo_MissionStart::followPlayer() {
    if (const auto player = Motorcycle_Controller::playerCar()) player->sendToCamera(false);
    CamSmoothFollow::rigidBodyOverride = nullptr;
}

// The time is tested first, and the short circuit keeps done untouched until the step is due. From
// then on exchange returns true and the step never repeats until steps_ is reset.
bool Moo_MissionStart::isDue(bool& done, float seconds) const {
    return time::now() > poppedUpTime + seconds && !std::exchange(done, true);
}

// The steps are independent tests in order of time, so a long frame skips none: if it jumps from
// 1.7 s to 3.1 s, the HUD, "3", the camera switch and "2" all run in this one call. The HUD comes
// first because the count appears on its ticker.
void Moo_MissionStart::countDown() {
    if (isDue(steps_.race_doneX, 1.8f)) Screen_Manager::Instance->ShowHud(true, false);
    if (isDue(steps_.race_done3, 2.0f)) Instructor::flashAlone(TT::red("3"));
    if (isDue(steps_.race_camSwitch, 2.5f)) followPlayer();
    if (isDue(steps_.race_done2, 3.0f)) Instructor::flash(TT::red("2"));
    if (isDue(steps_.race_done1, 4.0f)) Instructor::flash(TT::red("1"));
    if (isDue(steps_.race_doneGo, 5.0f)) {
        Instructor::flashAlone("GO");
        if (Moo_Detect::qualityLevel <= Moo_Detect::kMedium) AdHandler::showInterstitial(true);
    }
    if (isDue(steps_.race_transferred, 5.5f)) {
        Instructor::flashLines({"", ""});
        // Goes through the same code as a click, which closes the menu, sets the race to PLAYING
        // and starts the HUD timer.
        buttonPressed("btn_play");
    }
}

void Moo_MissionStart::buttonPressed(std::string_view inString) {
    const Handle<MissionHandler> mission = MissionManager::currentMission;
    if (inString == "btn_play") {
        popDown(false);
        if (mission) {
            mission->setCurrentState(MissionHandler::MissionState::state_get_contraband);
            // The briefing showed the other team; the run is played behind the player's own vehicle.
            followPlayer();
        }
        if (RaceManager::currentRace) RaceManager::currentRace->myState = RaceHandler::RaceState::PLAYING;
        // A short delay rather than a direct call; close sets this timer to 0 if the run ends
        // before it has elapsed.
        Screen_Manager::debugTimer = kHudReturnDelay;
    } else if (inString == "btn_cancel" && mission) {
        // Clears doingIntro before the mission is ended, so a close() called from then on will not
        // pop the menu down again. During a race this button does nothing.
        popDown(false);
        StateManager::evalIntroClosed();
        MissionManager::MissionEnded(mission, true);
        Instructor::flash("Mission " + TT::red("cancelled!"));
    }
}

}  // namespace adeda

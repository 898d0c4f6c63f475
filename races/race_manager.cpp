/*
 * Takes a race from its start to its end and keeps the tables that say who drives in each slot and
 * at which place. startRace sets currentRace and raceEnded clears it again; in between, reports
 * from the vehicles are passed on to that race, and without a race they are dropped. resetVehicle
 * gives the slot tables their size and first values, registerDistanceForCompetitor feeds them, and
 * recalculatePositions turns distances into places. Everything is static, so the tables stay empty
 * until the first resetVehicle, and the lookups allow for that.
 */
#include "races/race_manager.h"

#include <array>

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_eval.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"
#include "world/c_object_manager.h"

namespace adeda {

ADEDA_COMPONENT(RaceManager);

namespace {

constexpr int kShuffleSwaps = 20;
constexpr int kLastSlot = RaceManager::MAX_COMPETITORS - 1;

void clearMinimap() {
    if (MinimapManager::Instance) MinimapManager::Instance->ClearAllMarkers();
}

// Having no car yet is no error: it is logged and the start of the race goes on.
void stopPlayerCar() {
    const auto car = Motorcycle_Controller::playerCar();
    if (!car || !car->body) return log::info("RaceManager: Waiting for player car to spawn...");
    car->body->setVelocity(kZero);
    car->body->setAngularVelocity(kZero);
}

/// The grid's own entry, which is there even before the car's first frame has made it the player's.
Handle<Competitor> playerOf(const RaceHandler& race) {
    // Gives null when nothing has spawned, so callers test the result before use.
    const auto car = elementOrEmpty(race.spawnedCars, 0);
    return car ? car->competitor : nullptr;
}

// Never gives 0, which keeps the player's slot out of the shuffle. A random value of 0 comes to -1
// + 1 = 0 and is raised to 1, 0.5 gives 2 + 1 = 3, and 1 gives 6, which is cut to 5.
int randomOpponentSlot() {
    return std::clamp(truncateToInt(random::value() * RaceManager::MAX_COMPETITORS - 1) + 1, 1, kLastSlot);
}

void storeTutorialStep(const char* logLine, const char* key) {
    log::info(logLine);
    prefs::setInt(key, 1);
    prefs::save();
}

}  // namespace

// The first instance stays in charge; a later one leaves both self and the running race alone.
void RaceManager::onCreate() {
    if (self) return;
    self = this;
    ClearRaceData();
}

void RaceManager::startRace(Handle<RaceHandler> inRace) {
    if (!inRace) return log::error("RaceManager: No race to start");
    GameManager::levelWasSelected = true;
    CObjectManager::ResetTraffic();
    // Has to come before stopTimeEffects, which dereferences currentRace without a test.
    currentRace = lastRace = inRace;
    MissionManager::lastMission = nullptr;
    // Deals out the characters anew, so the slots are filled before setup runs.
    setPlayerCharacter(VehicleManager::selectedVehicle());
    clearMinimap();
    if (Instructor::self) Instructor::self->hideHideyStuff();
    stopTimeEffects();
    stopPlayerCar();

    if (CameraSwitch::Instance) CameraSwitch::Instance->resumeChosenView();
    inRace->setup(false);
    Moo_MissionStart::show();
    CamSmoothFollow::doIntro(inRace->introPostarget, inRace->introPostarget);
    inRace->begin();
    GameManager::setPlayerInGame(true);
    GameManager::setPlayerInGarage(false);
}

// currentRace is cleared on the way, so a second call for the same race returns at once. The
// outro, stopTimeEffects and end all need the race and therefore come before ClearRaceData.
void RaceManager::raceEnded(Handle<RaceHandler>, bool wasCancelled, bool restarting) {
    if (!currentRace) return;
    if (CameraSwitch::Instance) CameraSwitch::Instance->gotoMenuCamera();
    if (const auto player = playerOf(*currentRace)) player->AIOutro();
    stopTimeEffects();
    Instructor::lastTotalScore = 0;
    // Reads the player's place from the standings, so these must not be reset before it.
    currentRace->end(wasCancelled);
    Moo_MissionStart::close();
    // A restart skips the evaluation screen and removes the cars at once, as the same race is set
    // up again below.
    if (restarting) {
        currentRace->deSpawn();
    } else {
        Moo_Eval::show();
    }
    ClearRaceData();
    // Must follow ClearRaceData, which would otherwise wipe the new race. currentRace is null by
    // now, hence lastRace.
    if (restarting) startRace(lastRace);
}

void RaceManager::cancelRace(bool restarting) {
    if (!currentRace) return;
    // Set first, so that whatever runs during raceEnded can already see it.
    currentRace->givenUp = true;
    raceEnded(currentRace, true, restarting);
}

// Only the player's race car ends a tutorial step or slow motion, and it may be gone before it does.
void RaceManager::stopTimeEffects() {
    doingBoostExample = doingBoostExample2 = doingDriftExample = doingDriftExample2 = false;
    // Needs a current race; both callers make sure of that. The player may be null, and the time
    // scale is still put back below.
    if (const auto player = playerOf(*currentRace)) player->cancelSlowTime();
    FrameTicker::doTutorial(FrameTicker::defaultScale);
}

bool RaceManager::midRace() {
    // midOrOutro has ruled out a null currentRace by the time the right side is read.
    return midOrOutro() && currentRace->myState == RaceHandler::RaceState::PLAYING;
}

bool RaceManager::midOrOutro() {
    return currentRace && currentRace->active() && !Moo_MissionStart::doingIntro;
}

// Makes no exception for the current race: the triggers of every race in the list go off.
void RaceManager::hideOtherTriggers() {
    for (const Handle<RaceHandler> race : LevelManager::sortedRaces) {
        if (race) race->setTriggers(false, false);
    }
}

// Leaves lastRace alone, because a restart still needs it.
void RaceManager::ClearRaceData() {
    clearMinimap();
    currentRace = nullptr;
}

bool RaceManager::notifyHit(Handle<Motorcycle_Controller> vehicle, const Collision& collision) {
    return currentRace && currentRace->notifyHit(vehicle, collision);
}

void RaceManager::notifyDamage() {
    if (currentRace) currentRace->notifyDamage();
}

void RaceManager::notifyBigJump() {
    if (currentRace) currentRace->notifyBigJump();
}

// The argument is ignored; resetVehicle asks VehicleManager for the selected vehicle itself.
void RaceManager::setPlayerCharacter(int) {
    resetVehicle();
}

void RaceManager::resetVehicle() {
    _character_for_competitor = _position_for_competitor = {0, 1, 2, 3, 4, 5};
    // These starting values put slot 5 in front: recalculated before any report, slot 5 gets place
    // 0 and the player place 5.
    _distance_for_competitor = {0, 1, 2, 3, 4, 5};
    const int selected = currentPlayerCharacter();
    if (selected < NUM_NONBONUS_CHARACTERS) {
        // Slot n holds character n at this point, so the character number serves as the slot to
        // swap with. Selecting 2 gives 2, 1, 0, 3, 4, 5, with each character still there once.
        swapCompetitors(selected, 0);
    } else {
        // A bonus character has no slot to swap with, so it replaces character 0, which sits this
        // race out: 6, 1, 2, 3, 4, 5.
        _character_for_competitor[0] = selected;
    }
    randomiseNonPlayerCharacters();
    initialised = true;
}

// Works by swapping only, so no character is lost or doubled. Drawing the same slot twice changes
// nothing.
void RaceManager::randomiseNonPlayerCharacters() {
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int first = randomOpponentSlot();
        swapCompetitors(first, randomOpponentSlot());
    }
}

void RaceManager::swapCompetitors(int a, int b) {
    if (!isIndexOf(a, _character_for_competitor) || !isIndexOf(b, _character_for_competitor)) return;
    std::swap(_character_for_competitor[a], _character_for_competitor[b]);
}

// Never returns the player's own character, but moves on to the next one: with the player on 5, an
// entry of 5 gives (5 + 1) % 6 = 0. That goes for slot 0 too, so use currentPlayerCharacter to
// learn what the player drives.
int RaceManager::getCharacterForCompetitor(int inCompetitor) {
    const int character = elementOrEmpty(_character_for_competitor, inCompetitor % MAX_COMPETITORS);
    return character == currentPlayerCharacter() ? (character + 1) % NUM_NONBONUS_CHARACTERS : character;
}

// If several slots have the character, the last one is returned and the clash is logged.
int RaceManager::getCompetitorForCharacter(int inCharacter) {
    int found = -1;
    for (int slot = 0; slot < countOf(_character_for_competitor); ++slot) {
        if (_character_for_competitor[slot] != inCharacter) continue;
        if (found != -1) log::info("Duplicate character assignment! char:{}", inCharacter);
        found = slot;
    }
    return found;
}

int RaceManager::currentPlayerCharacter() {
    return VehicleManager::selectedVehicle();
}

void RaceManager::dumpCompetitors() {
    for (int slot = 0; slot < MAX_COMPETITORS; ++slot) {
        log::info("player {} is using character {}", slot, elementOrEmpty(_character_for_competitor, slot));
    }
    // With eight characters for six slots, at least two of these lines show -1.
    for (int character = 0; character < NUM_CHARACTERS; ++character) {
        log::info("character {} is being played by competitor {}", character,
                  getCompetitorForCharacter(character));
    }
}

void RaceManager::registerDistanceForCompetitor(int inCompetitor, float inDistance) {
    if (isIndexOf(inCompetitor, _distance_for_competitor))
        _distance_for_competitor[inCompetitor] = inDistance;
}

// A slot's place is the number of slots ahead of it. On equal distances the higher slot counts as
// ahead, which keeps places unique and makes the player lose ties. Distances 3, 5, 5, 1, 0, 2 give
// places 2, 1, 0, 4, 5, 3.
void RaceManager::recalculatePositions() {
    const std::vector<float>& distances = _distance_for_competitor;
    for (int slot = 0; slot < countOf(distances); ++slot) {
        int ahead = 0;
        for (int other = 0; other < countOf(distances); ++other) {
            ahead +=
                distances[other] > distances[slot] || (other > slot && distances[other] == distances[slot]);
        }
        _position_for_competitor[slot] = ahead;
    }
}

// Slot numbers wrap, so 6 means slot 0. An index of -1, or a table not yet filled, counts as last
// place.
int RaceManager::getPositionForCompetitor(int inCompetitor) {
    const int slot = inCompetitor % MAX_COMPETITORS;
    return isIndexOf(slot, _position_for_competitor) ? _position_for_competitor[slot] : kLastSlot;
}

// Takes a place counted from 0, so 2 reads "3rd".
std::string RaceManager::stringFromPosition(int inVal) {
    constexpr std::array kOrdinals{"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    if (inVal < 0) return "Error -1!";
    return kOrdinals[isIndexOf(inVal, kOrdinals) ? inVal : 0];
}

// Clears the scores only; characters, standings and the current race stay as they are.
void RaceManager::resetEverything() {
    _score_for_competitor.assign(MAX_COMPETITORS, 0);
}

void RaceManager::setDoneBoostExample(bool value) {
    _doneBoostExample = value;
    storeTutorialStep("doneboostexample1", "doneBoostExample");
}

void RaceManager::setDoneBoostExample2(bool value) {
    _doneBoostExample2 = value;
    storeTutorialStep("doneboostexample2", "doneBoostExample2");
}

void RaceManager::setDoneDriftExample(bool value) {
    _doneDriftExample = value;
    storeTutorialStep("donedriftexample1", "doneDriftExample");
}

void RaceManager::setDoneDriftExample2(bool value) {
    _doneDriftExample2 = value;
    storeTutorialStep("donedriftexample2", "doneDriftExample2");
}

void RaceManager::clearTutorial() {
    setIsFirstRace(true);
    setDoneBoostExample(false);
    setDoneBoostExample2(false);
    setDoneDriftExample(false);
    setDoneDriftExample2(false);
}

}  // namespace adeda

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Motorcycle_Controller;
class RaceHandler;
struct Collision;

/// Knows which race runs, starts and ends it, and keeps the table of its six slots. Slot 0 is the player's;
/// places count from 0.
class RaceManager : public Component {
public:
    static constexpr int MAX_LAPS = 3;
    static constexpr int NUM_CHARACTERS = 8;
    static constexpr int NUM_NONBONUS_CHARACTERS = 6;
    static constexpr int MAX_COMPETITORS = 6;

    static inline int numUniqueLevels = 8;  ///< scenery sets
    static inline Handle<RaceManager> self;

    void onCreate() override;

    // The life of a race

    static inline Handle<RaceHandler> currentRace;  ///< null outside a race
    static inline Handle<RaceHandler> lastRace;     ///< stays set after the race, until a mission starts

    static void startRace(Handle<RaceHandler> inRace);
    /// Ends the current race, whichever is passed.
    static void raceEnded(Handle<RaceHandler> inRace, bool wasCancelled, bool restarting);
    static void cancelRace(bool restarting);
    /// The countdown is over and the race has not ended.
    static bool midRace();
    static bool midOrOutro();
    static void hideOtherTriggers();
    static void ClearRaceData();
    static void ClearRaces() {}

    // Reports from the vehicles

    static void notifyFlip() {}
    static bool notifyHit(Handle<Motorcycle_Controller> vehicle, const Collision& collision);
    static void notifyDamage();
    static void notifyBigJump();

    // Who drives in which slot

    static inline bool initialised = false;

    static void setPlayerCharacter(int inID);
    static void resetVehicle();
    static void randomiseNonPlayerCharacters();
    static void swapCompetitors(int a, int b);
    static int getCharacterForCompetitor(int inCompetitor);
    /// -1 when no slot has that character.
    static int getCompetitorForCharacter(int inCharacter);
    static int currentPlayerCharacter();
    static void dumpCompetitors();

    // The standings

    static void registerDistanceForCompetitor(int inCompetitor, float inDistance);
    static void recalculatePositions();
    static int getPositionForCompetitor(int inCompetitor);
    static std::string stringFromPosition(int inVal);
    static bool isCompetitorFinished(int) { return false; }
    static void resetEverything();

    // The tutorial, offered as the first race of every start of the app

    static inline bool doingBoostExample = false;
    static inline bool doingBoostExample2 = false;
    static inline bool doingDriftExample = false;
    static inline bool doingDriftExample2 = false;

    static bool isFirstRace() { return _isFirstRace; }
    static void setIsFirstRace(bool value) { _isFirstRace = value; }
    static bool doneBoostExample() { return _doneBoostExample; }
    static bool doneBoostExample2() { return _doneBoostExample2; }
    static bool doneDriftExample() { return _doneDriftExample; }
    static bool doneDriftExample2() { return _doneDriftExample2; }
    static void setDoneBoostExample(bool value);
    static void setDoneBoostExample2(bool value);
    static void setDoneDriftExample(bool value);
    static void setDoneDriftExample2(bool value);
    static bool doingTutorialEffect() {
        return doingBoostExample || doingBoostExample2 || doingDriftExample || doingDriftExample2;
    }
    static void clearTutorial();

private:
    static void stopTimeEffects();

    static inline std::vector<int> _character_for_competitor;
    static inline std::vector<int> _position_for_competitor;
    static inline std::vector<float> _distance_for_competitor;  ///< in waypoints
    static inline std::vector<int> _score_for_competitor;

    static inline bool _isFirstRace = true;
    static inline bool _doneBoostExample = false;
    static inline bool _doneBoostExample2 = false;
    static inline bool _doneDriftExample = false;
    static inline bool _doneDriftExample2 = false;
};

}  // namespace adeda

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/sound/sound_handler.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

class CStartPlayer;
class MissionTarget;
class Motorcycle_Controller;

/// One mission in the city: a chase of up to two quarries, or two teams racing to deliver packages. It looks
/// for the direct children "sub_triggers", "endpoint", "startpoint", "...personpoint..." and
/// "...carperson...".
class MissionHandler : public Component, public TriggerListener {
public:
    enum class MissionState {
        state_disabled,
        state_intro,
        state_ended,
        state_get_contraband,
        state_got_contraband,
        state_delivered,
    };
    /// The stored result.
    enum class CompletionTypes { NoStars, OneStar, TwoStar, OtherTwoStar, ThreeStar, FourStar };
    /// Done, in time, undamaged, safely.
    using Stars = std::array<bool, 4>;
    using Places = std::vector<Handle<SceneObject>>;

    static const std::string otherTeamName;
    static const std::string playerTeamName;

    std::string missionTitle = "Training";
    std::string missionText = " 2 bikes just hit the diamond store ";
    std::string myName = "unset";  ///< the result is stored under it
    int missionNumber = 0;
    bool playBell = false;    ///< start with the alarm bell instead of the police radio
    float allotedTime = 100;  ///< s, for the time bonus
    bool chaseMode = true;
    Places starts_friendly;  ///< the first is the player's
    Places starts_other;
    Places dropoffs_friendly, dropoffs_others;
    Places pickup_locations;  ///< in a chase, the quarries' route
    Handle<MissionTarget> playerTarget, aiTarget;
    Handle<SceneObject> dummy_contra, dummy_dropoff_friendly, dummy_dropoff_other;
    Handle<SceneObject> camPosTarget;
    bool introFixedCamera = false;

    void storedFields(Fields& f) override {
        f(missionTitle, missionText, myName, missionNumber, playBell, allotedTime, chaseMode, starts_friendly,
          starts_other, dropoffs_friendly, dropoffs_others, pickup_locations, playerTarget, aiTarget,
          dummy_contra, dummy_dropoff_friendly, dummy_dropoff_other, camPosTarget, introFixedCamera);
    }
    void onFirstFrame() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;

    // A run

    Handle<SceneObject> endObject, playerStartObject, carPerson;
    Handle<CStartPlayer> person;
    double lastStateChangeTime = 0;
    bool carEnteredFinish = false;  ///< the run has been ended
    bool hasCachedEndPoints = false;
    Vec3 cachedEndPos, cachedEndEulers;
    int lastMarkerId = -1;

    MissionState currentState() const { return _currentState; }
    void setCurrentState(MissionState state);
    void begin();
    void end(bool wasCanceled);
    void refreshStart();
    float getTimeLeft();
    float preFinishTime() const { return _preFinishTime; }
    /// A vehicle has reached the finish.
    void triggerEntered(Handle<Collider> coll);
    void init() { addMarker(); }
    void addMarker();
    void addOtherMarker(bool justUpdate);
    void repatriateSubs();

    // Stars

    Stars stars{};  ///< held; loaded by getMarkerSprite
    Stars starStartStates{};
    Stars starEndStates{};  ///< earned by this run
    int numStarsStartState = 0;
    bool carArrivedLate = false;
    bool carGotFlipped = false;
    bool othersFinishedFirst = false;

    /// The best stored result whose stars are all among `held`.
    static CompletionTypes completionForStars(const Stars& held);
    CompletionTypes currentCompletion();
    void setCurrentCompletion(CompletionTypes completion);
    int numStars();
    void setNumStars(int count);
    MinimapManager::MarkerSprites getMarkerSprite();
    std::array<Stars, 3> getStarStates() const { return {stars, starStartStates, starEndStates}; }

    bool doTaxiSounds() const;
    bool doPoliceSounds() const;
    void notifyFlip();
    void notifyTimeRanOut();
    void notifyOthersFinishedFirst();
    void notifyHitTraffic() { notifyOthersFinishedFirst(); }
    void notifyDamage();
    void notifyBigJump();
    void notifyHello();

    // The teams

    std::vector<Handle<Motorcycle_Controller>> friendlies;  ///< the first is the player's
    std::vector<Handle<Motorcycle_Controller>> others;      ///< in a chase, Blue and Red
    int playerScore = 0, enemyScore = 0;
    int numWins = 0;  ///< deliveries of both teams
    Handle<Motorcycle_Controller> temp_bearer;
    double lastSnagTime = 0;

    void setupChase(bool isRetry);
    void spawnStuff(bool isRetry);
    Handle<Motorcycle_Controller> spawnVehicle(bool isFriendly);
    void deSpawn();
    Handle<Motorcycle_Controller> getFirstAICar() const;
    Handle<Motorcycle_Controller> getSecondAICar() const;
    /// Null without a route.
    Handle<SceneObject> getChaseWaypoint(int inPoint) const;
    void updateMarkers();
    void updateTargets();
    void teamHitTarget(Handle<MissionTarget> inTarget, Handle<Motorcycle_Controller> inController);
    bool notifyHit(Handle<Motorcycle_Controller> ownController, const Collision& inCollision);
    int modWins() const;
    void setModWins(int wins) { numWins = wins; }
    int maxScore() const { return static_cast<int>(dropoffs_friendly.size()); }
    Handle<Motorcycle_Controller> bearer() const { return temp_bearer; }

private:
    void findParts();
    void hideParts();
    void seatPassenger();
    void createMarker(Vec3 position, MinimapManager::MarkerSprites sprite);
    void speak(SoundHandler::Sounds passengerLine) const;
    void complain() const;

    void frameIntroShot() const;
    void aimTargetsAtStart();
    void sendTargetsToPickup();
    void pickUp(Motorcycle_Controller& vehicle);
    void takeFromBearer(Motorcycle_Controller& vehicle);
    void makeBearer(Motorcycle_Controller& vehicle);
    void deliver();
    void ram(Motorcycle_Controller& victim, float speed);
    void stopCaughtQuarries();
    void finish();

    MissionState _currentState = MissionState::state_disabled;
    double _startTime = 0;
    float _preFinishTime = 0;
    bool registered = false;
    int _numStars = 0;
    bool _numStarsDirty = true;
    CompletionTypes completionCache = CompletionTypes::NoStars;
    bool completionDirty = true;
};

}  // namespace adeda

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "races/course/race_waypoint.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

class GroundCulling;
class Motorcycle_Controller;
struct Collision;

/// One race laid out in the city: its course, its grid of cars and its stars. RaceManager runs it.
class RaceHandler : public Component {
public:
    enum class RaceState { INIT, INTRO, PLAYING, OUTRO, EXITING };
    enum class BONUSTYPE { NOCRASH, AIRTIMEx5, DRIFTx5, NOSBOOSTx5, TAKEDOWNSx2 };
    /// First place, second or better, third or better, the bonus.
    using Stars = std::array<bool, 4>;

    int raceNumber = 0;            ///< sort order, unlock id, and modulo 8 the scenery set
    std::string myName = "unset";  ///< part of the keys of the stored stars
    std::string raceTitle = "Race Name 00";
    std::string raceDescription = "Race Desc 00";
    BONUSTYPE myBonusType = BONUSTYPE::NOCRASH;
    Handle<SceneObject> introPostarget;
    Handle<SceneObject> previewPosTarget;
    std::vector<Handle<SceneObject>> startPositions;  ///< by slot
    Handle<SceneObject> levelBits;                    ///< active only while this race is switched on
    bool doCull = false;
    float occludeDistance = 300;  ///< m from the course within which culled roads stay visible

    void storedFields(Fields& f) override {
        f(raceNumber, myName, raceTitle, raceDescription, myBonusType, introPostarget, previewPosTarget,
          startPositions, levelBits, doCull, occludeDistance);
    }

    // A run: setup, begin, the countdown, PLAYING, end, the result card, deSpawn

    RaceState myState = RaceState::INIT;
    double startTime = 0;
    bool givenUp = false;  ///< the run was left before the player's finish, so it has no place
    std::vector<Handle<Motorcycle_Controller>> spawnedCars;  ///< by slot

    void setup(bool isRetrying);
    void begin();
    void end(bool wasCancelled);
    /// Destroys the grid, the player's car included.
    void deSpawn();
    /// Back to its start position, at rest: all a car may be given before the start.
    void returnToGrid(Motorcycle_Controller& car, int slot) const;
    void refreshStart();
    bool active() const { return myState == RaceState::PLAYING || myState == RaceState::OUTRO; }
    bool isCountingDown() const { return myState == RaceState::INIT || myState == RaceState::INTRO; }
    Handle<Motorcycle_Controller> getCar(int inVal) const;
    Handle<Motorcycle_Controller> getFirstAICar() const;
    float numCompetitors() const { return static_cast<float>(startPositions.size()); }
    bool isCompetitorFinished(int) const { return false; }
    void init() {}
    void addMarker() {}
    MinimapManager::MarkerSprites getMarkerSprite() const {
        return MinimapManager::MarkerSprites::ng_tex_4star_fourstar;
    }

    // The course

    /// Switches the start zone and scenery.
    void setTriggers(bool inVal, bool forceAll);
    void RegisterWaypoint(Handle<RaceWaypoint> inPoint);
    /// Also the number of ids in a lap, since the highest lies on top of id 0.
    int highestWaypointIndex() const { return _highestLevelIndex; }
    void unClaimWaypoints();
    void clearWaypoints();
    /// `inIndex` -1 is any id. Among any lanes, one nearer point is passed over with `inChanceOfError`.
    Handle<RaceWaypoint> getClosestWaypoint(Vec3 inPosition, int inIndex, float inChanceOfError,
                                            RaceWaypoint::WaypointLocation inPreferedLocation) const;

    // Stars

    bool getStar(int inStar);
    void setStar(int inStar, bool inVal);
    bool star1() const { return stars_[0]; }
    void setStar1(bool value) { stars_[0] = value; }
    /// The stars held now, those held when the run began, and those that it earned.
    std::array<Stars, 3> getStarStates() const;
    static std::string stringForBonusType(BONUSTYPE type);
    static std::string miniStringForBonusType(BONUSTYPE type);

    // What the player did in this run

    bool didBreakage = false;
    int numAirtimeBoosts = 0;
    int numDriftBoosts = 0;
    int numNosBoosts = 0;
    int numTakedowns = 0;

    bool isBonusMet() const;
    void notifyBreakage() { didBreakage = true; }
    void notifyTakedown() { ++numTakedowns; }
    void notifyDriftBoost() { ++numDriftBoosts; }
    void notifyAirtimeBoost() { ++numAirtimeBoosts; }
    void notifyNOSBoost() { ++numNosBoosts; }
    void notifyDamage();
    void notifyBigJump();
    void notifyFlip() {}
    bool notifyHit(Handle<Motorcycle_Controller>, const Collision&) { return true; }

private:
    Handle<Motorcycle_Controller> carForSlot(int slot) const;
    void putOnGrid(Motorcycle_Controller& car, int slot);
    void placeOnGrid(SceneObject& car, int slot) const;
    void cullRoads(bool forceAll);
    void awardStar(int star);
    std::string starKey(int star) const;

    std::vector<Handle<RaceWaypoint>> _waypointList;
    int _highestLevelIndex = 0;
    std::vector<Handle<GroundCulling>> culls;

    Stars stars_{};
    Stars starsAtStart_{};
    Stars starsEarned_{};
};

}  // namespace adeda

// Waypoints, laps and the finish.
#include "core/tt.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/car_main.h"
#include "vehicles/markers/car_hud.h"

namespace adeda {

namespace {

// Moves a car along the course from trigger to trigger and settles its finish. A trigger that
// matches targetID leads through findNextWaypoint to setWaypoint, which moves the ids on and picks
// the waypoints the driver aims at. currentLap divides the growing ids by the ids of a lap, and
// wrapWaypoint brings them back to a place on the course. Once MAX_LAPS is reached, finishRace
// credits the place and gives the player's car to the computer. Without a race a lap has 0 ids,
// which the divisions check for.
constexpr int kCleanStartWaypoints = 5;  // nobody wanders between lanes before this id
constexpr int kLapsPerPlace = 100;       // what a finisher is credited with for each place, to keep it

int idsPerLap() {
    return RaceManager::lastRace ? std::max(RaceManager::lastRace->highestWaypointIndex(), 0) : 0;
}

}  // namespace

void Competitor::setTargetID(int value) {
    _targetID = value;
    if (doDebug) log::info("Setting val... {}", value);
}

int Competitor::currentLap() const {
    // The division rounds towards 0, so the -1 before the start still counts as lap 0. With 12 ids
    // a lap, id 25 is on lap 2.
    return idsPerLap() > 0 ? currentID / idsPerLap() : 0;
}

int Competitor::wrapWaypoint(int inPoint) const {
    const int count = idsPerLap();
    // Adding count brings a negative id into range: with 12 ids a lap, -1 gives 11 and 25 gives 1.
    return count > 0 ? (inPoint % count + count) % count : 0;
}

void Competitor::ProcessTriggers(Collider& obj, bool) {
    if (obj.name() == "BorderTrigger" && obj.object().isActive()) notifyBreakage(false);
    if (!obj.name().starts_with(RaceWaypointTrigger::kNamePrefix)) return;

    const auto trigger = obj.get<RaceWaypointTrigger>();
    if (!trigger) return;
    // Other waypoint triggers change nothing, so a skipped waypoint holds up the car's progress
    // until it is reached.
    if (trigger->myIndex == wrapWaypoint(targetID())) {
        if (doDebug) log::info("vehicle {}reached waypoint via trigger {}", myID, obj.name());
        _has_reached_one_waypoint = true;
        findNextWaypoint(false, false);
    } else if (doDebug) {
        log::info("TIS {} {} vs {} wrapped {}", obj.name(), trigger->myIndex, targetID(),
                  wrapWaypoint(targetID()));
    }
}

void Competitor::findNextWaypoint(bool, bool inRecalcCurrentIndex) {
    const bool justStarted = currentID < kCleanStartWaypoints && currentLap() == 0;
    const bool crowded = obstacleLeft || obstacleRight || obstacleFrontLeft || obstacleFrontRight;
    const Lane lane = laneClearOfObstacles();
    if (doDebug) log::info("PRESWP  curr={} targ={}", currentID, targetID());
    // With currentID the ids stay as they are and just the lanes are picked again; with targetID
    // the car moves on by one. An error factor of 0 leaves no chance of wandering off the nearest
    // lane.
    setWaypoint(inRecalcCurrentIndex ? currentID : targetID(),
                justStarted || crowded ? 0 : m_SteeringErrorFactor, lane);
    if (!m_finishedRace && currentLap() == RaceManager::MAX_LAPS) finishRace();
}

Competitor::Lane Competitor::laneClearOfObstacles() const {
    Lane lane = Lane::loc_either;
    if (obstacleFrontRight || obstacleRight || obstacleBehindRight) {
        lane = Lane::loc_left;
        if (doDebug)
            log::info("OBST : going left {} {} {}", obstacleFrontRight, obstacleRight, obstacleBehindRight);
    }
    // Tested second, so it overrules the check above: with cars on both sides the right lane is
    // taken.
    if (obstacleFrontLeft || obstacleLeft || obstacleBehindLeft) {
        lane = Lane::loc_right;
        if (doDebug)
            log::info("OBST : going right {} {} {}", obstacleFrontLeft, obstacleLeft, obstacleBehindLeft);
    }
    return lane;
}

void Competitor::setWaypoint(int inIndex, float errorFactor, Lane locType) {
    if (!RaceManager::lastRace) return;
    if (doDebug) log::info(" SWP IN  inindex={}  CURn={} TARg={}", inIndex, currentID, targetID());
    currentID = inIndex;
    setTargetID(inIndex + 1);
    if (doDebug) {
        log::info(" cur={} targ={} wrap={} wraptarg={}", currentID, targetID(), wrapWaypoint(currentID),
                  wrapWaypoint(targetID()));
    }
    // Has to come before nextWaypoint is replaced, since percentToNextWaypoint measures the leg
    // from the waypoint that was aimed at until now.
    if (nextWaypoint) currentWaypoint = nextWaypoint;
    nextWaypoint =
        RaceManager::lastRace->getClosestWaypoint(position(), wrapWaypoint(targetID()), errorFactor, locType);
    // This is two ids beyond currentID. On a lap of 12, index 10 gives target 11 and future 12,
    // which wraps to 0.
    recalcFutureWaypoint(targetID() + 1, errorFactor, locType);
}

void Competitor::recalcFutureWaypoint(int id, float errorFactor, Lane locType) {
    if (!RaceManager::lastRace) return;
    futureWaypoint =
        RaceManager::lastRace->getClosestWaypoint(position(), wrapWaypoint(id), errorFactor, locType);
}

float Competitor::percentToNextWaypoint() const {
    if (!currentWaypoint || !nextWaypoint) return 0;
    const Vec3 next = nextWaypoint->object().position();
    const float squaredLeg = lengthSquared(next - currentWaypoint->object().position());
    // A ratio of squared distances, so halfway along a straight leg gives 1 - 0.25 = 0.75. The
    // clamp gives 0 to a car farther from the waypoint than the leg is long, and a leg without
    // length gives 0 instead of a division by zero.
    return squaredLeg > 0 ? 1 - clamp01(lengthSquared(next - position()) / squaredLeg) : 0;
}

float Competitor::weightedDistance() const {
    // Puts the id and the part of the leg into one number: id 7 with 0.75 of the leg gives 7.75.
    return nextWaypoint ? static_cast<float>(currentID) + percentToNextWaypoint() : 0;
}

void Competitor::updatePercent() {
    if (idsPerLap() == 0) return;
    // Can rise above 1 after the finish, because finishRace raises currentID.
    percentFinished = static_cast<float>(currentID) / static_cast<float>(idsPerLap() * RaceManager::MAX_LAPS);
    if (isPlayerVehicle()) playerPercentFinished = RaceManager::midOrOutro() ? percentFinished : 0;
}

void Competitor::finishRace() {
    if (std::exchange(m_finishedRace, true)) return;
    // The place is asked for before currentID is raised below, so the credit cannot influence it.
    const int place = RaceManager::getPositionForCompetitor(myID);
    finishedAtID = currentID;
    // The credit is a whole number of laps, so the wrapped waypoints stay the same and the car
    // drives on from where it is. With 12 ids a lap and a place 3 below MAX_COMPETITORS, 12 * 3 *
    // 100 = 3600 is added.
    setWaypoint(currentID + idsPerLap() * (RaceManager::MAX_COMPETITORS - place) * kLapsPerPlace, 0,
                Lane::loc_either);
    announceFinish(place);
    AIOutro();
}

void Competitor::announceFinish(int place) {
    if (!isPlayerVehicle()) {
        // The blank lines come once for a run of finishers, as the flag set below skips them for
        // the next one.
        if (!Instructor::lastWasFinishedMessage) {
            for (int line = 0; line < 3; ++line) Instructor::flash(" ");
        }
        Instructor::flash("Player " + TT::blue(myID + 1) + " finished!");
        Instructor::lastWasFinishedMessage = true;
        return;
    }
    // After a cancelled race the computer drives the car on, and may get here behind the result card.
    if (!RaceManager::currentRace) return;
    Instructor::flashAlone("You finished " + TT::green(RaceManager::stringFromPosition(place)));
    // The line may be crossed in slow motion or during a crash, so both are stopped before the
    // race is ended.
    cancelSlowTime();
    endCinematic();
    Instructor::saveDistanceDriven();
    RaceManager::raceEnded(RaceManager::currentRace, RaceManager::isFirstRace(), false);
}

void Competitor::AIOutro() {
    if (!isPlayerVehicle()) return;
    m_AIEnabled = true;
    // The player's input is switched off so that it does not compete with the computer, which
    // steers from the next step on.
    if (const auto input = get<CarMain>()) input->setEnabled(false);
    if (myHud) myHud->hideWeaponIcons();
}

}  // namespace adeda

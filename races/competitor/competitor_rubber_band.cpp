// Keeps the field round the player by scaling each opponent's power.
#include "engine/base/random.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

constexpr float kOffsetPeriod = 8;  // s
constexpr int kStartWaypoints = 6;
constexpr int kOpeningWaypoints = 10;

// Shares of an opponent's own power.
constexpr float kBase = 0.8f;
constexpr float kEaseOff = 0.64f;
constexpr float kCatchUp = 3.4f;
constexpr float kCrawl = 0.1f;
constexpr float kHare = 2.6f;

struct Places {
    float least;
    float most;
};

/// How far ahead of the player an opponent may want to be: a hard fight in mid-race, and mercy at the end.
Places wantedLead(int raceType, bool atStart, float playerProgress) {
    const bool bold = raceType == 1;
    if (atStart) return bold ? Places{-4, 1} : Places{-2, 3};
    if (playerProgress > 0.78f) return bold ? Places{-5, 1} : Places{-3, 2};
    if (playerProgress > 0.58f) return bold ? Places{-4, 4} : Places{-2, 1};
    if (playerProgress > 0.07f) return bold ? Places{-1, 6} : Places{-2, 2};
    return {-6, 1};
}

}  // namespace

void Competitor::updateOffset() {
    updatePercent();
    if (!RaceManager::lastRace || isPlayerVehicle()) return;
    if (lastOffsetUpdateTime != kIdle && time::now() - lastOffsetUpdateTime <= kOffsetPeriod) return;
    lastOffsetUpdateTime = time::now();
    if (raceType == 0) raceType = 1;
    const Places lead = wantedLead(raceType, currentID <= kStartWaypoints, playerPercentFinished);
    myOffset = random::range(lead.least, lead.most);
}

void Competitor::calculatePositionAndElasticity() {
    _elastic_AI_multiplier = 1;
    if (isPlayerVehicle()) {
        m_AI_near_player = true;
        return RaceManager::recalculatePositions();
    }
    if (const auto player = Motorcycle_Controller::playerCar()) {
        m_AI_near_player = distance(player->object().position(), position()) < m_AI_player_distance_threshold;
    }
    if (m_AIEnabled) {
        cachedPosition = static_cast<float>(RaceManager::getPositionForCompetitor(myID));
        const float lead = static_cast<float>(RaceManager::getPositionForCompetitor(0)) - cachedPosition;
        if (lead != myOffset) _elastic_AI_multiplier = lead > myOffset ? kEaseOff : kCatchUp;
    }
    if (!myController->isAI) return;
    _elastic_AI_multiplier = scriptedMultiplier();
    myController->setMotorPerformance(originalMotorPerformance * _elastic_AI_multiplier * kBase);
}

// The moments at which the script of a race overrules the rubber band.
float Competitor::scriptedMultiplier() const {
    const bool leadsFirstRace = RaceManager::lastRace->raceNumber == 0 && myID < 3;
    if (leadsFirstRace && targetID() < kOpeningWaypoints) return kHare;
    if ((RaceManager::isFirstRace() && !RaceManager::doneBoostExample()) || Moo_Eval::doingEval)
        return kCrawl;
    if (targetID() <= kStartWaypoints && myID > 0) return 0.3f + 0.1f * static_cast<float>(myID);
    return _elastic_AI_multiplier;
}

}  // namespace adeda

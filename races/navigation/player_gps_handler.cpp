/*
 * Keeps a navigation agent at the player's position and shows its path to the mission's target as
 * a line and a row of dots. beginMission() only enables the component and leaves a request, which
 * a later physics step answers by placing the agent and setting the first destination. From then
 * on the physics steps refresh StoredPath and the line, and the frames lay the dots along that
 * same StoredPath once pathReady_ is set. endMission() disables agent and component and hides line
 * and dots.
 */
#include "races/navigation/player_gps_handler.h"

#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/renderer.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(PlayerGPSHandler);

namespace {

constexpr float kLineWidth = 8;         // minimap icon units
constexpr float kRecalculateAfter = 2;  // m
constexpr float kDotSpacing = 10;       // m
constexpr Vec3 kDotLift{0, 1, 0};

Vec3 playerPosition() {
    return Motorcycle_Controller::playerCar()->object().position();
}

void showDot(Handle<SceneObject> dot, bool shown) {
    if (const auto renderer = dot ? dot->get<Renderer>() : nullptr) renderer->setEnabled(shown);
}

}  // namespace

PlayerGPSHandler::PlayerGPSHandler() {
    GPSHeightAdjustment = {0, 20, 0};
}

void PlayerGPSHandler::onCreate() {
    self = this;
    setEnabled(false);
    if (!dotSource) return;
    for (int i = 0; i < maxDots; ++i) {
        const Handle<SceneObject> dot = instantiate(dotSource, dotSource->parent());
        showDot(dot, false);
        dot->setActive(true);
        // Without a parent the dots hold their place in the world, whatever the source's parent
        // does.
        dot->setParent(nullptr);
        lineDots.push_back(dot);
    }
    showDot(dotSource, false);
}

void PlayerGPSHandler::beginMission(Handle<MissionHandler> m) {
    setEnabled(true);
    waitingToApplyDestination = true;
    cachedMission = m;
}

void PlayerGPSHandler::endMission(Handle<MissionHandler>) {
    waitingToApplyDestination = false;
    if (NavAgent) NavAgent->setEnabled(false);
    setEnabled(false);
    DisableGPS();
}

void PlayerGPSHandler::DisableGPS() {
    showLine(false);
    IsNavAgentPaused = true;
    updateDots(false);
}

void PlayerGPSHandler::SetDestination(Vec3 Destination, bool refresh) {
    // Without `refresh`, a new destination is ignored while one is stored whose path has not been
    // marked as drawn. A stored kZero counts as no destination.
    if (!refresh && !HasPathBeenDrawn && StoredDestination != kZero) return;
    if (NavAgent) NavAgent->setDestination(Destination);
    beginRoute(Destination);
    StoredPath = {};
    IsNavAgentPaused = false;
    destWasSet = true;
}

bool PlayerGPSHandler::isWorking() const {
    return StateManager::shouldThingsTick() && Motorcycle_Controller::playerCar() && wantsUpdate();
}

void PlayerGPSHandler::onPhysicsStep() {
    if (!isWorking()) return;
    if (waitingToApplyDestination) return placeAgentForMission();
    if (isLineSwitchedOff() || !NavAgent) return;
    // Once a path has been drawn, every second step is skipped; before that, each step tries.
    if (ffc++ % 2 == 0 && HasUpdatedOnce) return;

    setLineWidth(kLineWidth);
    if (followPlayerAndTarget() && destWasSet) recalculateIfMoved();
    resumeAgent();
    // The agent's own path is taken once per destination. After that, StoredPath changes only
    // through recalculateIfMoved().
    if (!pathReady_) {
        if (!agentHasPath()) return;
        StoredPath = NavAgent->path();
        pathReady_ = true;
    }
    draw(StoredPath);
}

void PlayerGPSHandler::placeAgentForMission() {
    NavAgent = get<adeda::NavAgent>();
    // The request stays set when the agent is missing or cannot be warped, so the next working
    // step tries again.
    if (!NavAgent || !NavAgent->warp(playerPosition())) return;
    waitingToApplyDestination = false;
    if (!cachedMission) return;
    NavAgent->setEnabled(true);
    // `refresh` is needed here, or an undrawn route from an earlier mission would block this one.
    SetDestination(cachedMission->object().position(), true);
}

bool PlayerGPSHandler::followPlayerAndTarget() {
    if (!cachedMission || !cachedMission->playerTarget || !NavAgent->warp(playerPosition())) return false;
    // Read again on each call, so a target that moves or is replaced is followed.
    StoredDestination = cachedMission->playerTarget->object().position();
    NavAgent->setDestination(StoredDestination);
    return true;
}

void PlayerGPSHandler::recalculateIfMoved() {
    // The agent moves this object, so after the warp its position stands for the player's. A move
    // of 2 m keeps the path; 2.1 m replaces it.
    if (distance(object().position(), lastPos) <= kRecalculateAfter) return;
    lastPos = object().position();
    if (HasUpdatedOnce) {
        for (int area = 0; area < countOf(NavLayerCosts); ++area)
            NavAgent->setAreaCost(area, NavLayerCosts[area]);
    }
    NavAgent->resetPath();
    // With pathReady_ already set, the same step goes on to draw this path. If it is incomplete,
    // draw() refuses it and the former line stays.
    StoredPath = NavAgent->calculatePath(StoredDestination);
}

void PlayerGPSHandler::onFrame() {
    if (isWorking() && !isLineSwitchedOff() && pathReady_) updateDots(true);
}

// False hides all dots. True without a usable route returns early and leaves them as they are.
void PlayerGPSHandler::updateDots(bool inVisible) {
    int placed = 0;
    if (inVisible) {
        const bool hasRoute = StoredPath.corners.size() >= 2;
        if (!StateManager::shouldThingsTick() || !Motorcycle_Controller::playerCar() || !hasRoute) return;
        placed = layDots(playerPosition());
    }
    for (int i = 0; i < countOf(lineDots); ++i) showDot(lineDots[i], i < placed);
    // A lone dot is moved from its place on the path to halfway between the player and the
    // destination.
    if (placed != 1) return;
    lineDots[0]->setPosition(lerp(playerPosition(), StoredDestination, 0.5f));
    lineDots[0]->lookAt(StoredDestination);
}

// Each dot glides towards a point one spacing on from the dot before it. Returns how many found room.
int PlayerGPSHandler::layDots(Vec3 from) {
    const std::vector<Vec3>& corners = StoredPath.corners;
    int target = 1;
    int placed = 0;
    for (const Handle<SceneObject> dot : lineDots) {
        // Corners nearer than one spacing are passed, and measuring restarts from them. With
        // corners at 0, 4 and 30 m on a straight road and the player at 0, the corner at 4 is
        // passed and the first dot aims for 14 m.
        while (distance(from, corners[target]) < kDotSpacing) {
            if (target + 1 >= countOf(corners)) return placed;
            from = corners[target++];
        }
        const Vec3 direction = normalized(corners[target] - from);
        const Vec3 place = from + direction * kDotSpacing + kDotLift;
        // At 2.8 per second, a frame of 0.02 s covers 5.6% of the remaining gap.
        dot->setPose(lerp(dot->position(), place, time::delta() * lerpSpeed), lookRotation(direction));
        // The next dot is measured from where this one is now, not from where it is heading, so
        // the row stays connected while it glides.
        from = dot->position() - kDotLift;
        ++placed;
    }
    return placed;
}

}  // namespace adeda

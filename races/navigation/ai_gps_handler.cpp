/*
 * Draws the route that the driver has planned, once per wanted update, and only while the game
 * ticks and the line is switched on.
 */
#include "races/navigation/ai_gps_handler.h"

#include "core/state_manager.h"
#include "engine/navigation/nav_agent.h"
#include "races/navigation/ai_handler.h"

namespace adeda {

ADEDA_COMPONENT(AIGPSHandler);

AIGPSHandler::AIGPSHandler() {
    NeedsUpdatingPerFrame = true;
    GPSHeightAdjustment = {0, 10, 0};
}

void AIGPSHandler::SetDestination(Vec3 Destination) {
    beginRoute(Destination);
    setEnabled(true);
}

void AIGPSHandler::DisableGPS() {
    showLine(false);
    if (NavAgent) NavAgent->stop();
    IsNavAgentPaused = true;
}

void AIGPSHandler::onFrame() {
    if (!StateManager::shouldThingsTick() || isLineSwitchedOff()) return;
    setLineWidth(1);
    if (!wantsUpdate()) return;
    resumeAgent();
    // Once a path has been seen the agent is not asked again.
    pathReady_ = pathReady_ || agentHasPath();
    // Drawn from the driver's own path, not the agent's.
    if (pathReady_ && SelfAI && draw(SelfAI->StoredPath)) startRoutine(SetPathDrawnState());
}

}  // namespace adeda

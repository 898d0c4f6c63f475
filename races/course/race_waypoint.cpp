/*
 * Hides a waypoint's marker and registers it with its race on the first frame.
 */
#include "races/course/race_waypoint.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/race_handler.h"

namespace adeda {

ADEDA_COMPONENT(RaceWaypoint);
ADEDA_COMPONENT(RaceWaypointTrigger);

void RaceWaypoint::onFirstFrame() {
    if (const auto renderer = get<Renderer>()) renderer->setEnabled(false);
    // Without a race there is nothing to register with, so the point also keeps its plain name.
    if (!myParent) return log::error("Waypoint {} belongs to no race", object().path());
    myParent->RegisterWaypoint(this);
    object().setName(name() + text::number(random::value()));
}

}  // namespace adeda

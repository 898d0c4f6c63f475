/*
 * Applies ADEDA_COMPONENT to the course's marker types, which define no methods here.
 */
#include "races/course/markers.h"

#include "races/course/road_marker.h"

namespace adeda {

ADEDA_COMPONENT(RaceWaypointManager);
ADEDA_COMPONENT(RacePickupManager);
ADEDA_COMPONENT(RoadMarker);
ADEDA_COMPONENT(VeinNotify);
ADEDA_COMPONENT(WaterCollision);

}  // namespace adeda

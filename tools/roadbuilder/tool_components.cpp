/*
 * Applies ADEDA_COMPONENT to each component class of the header, RoadCreator inside its own
 * namespace.
 */
#include "tools/roadbuilder/tool_components.h"

namespace adeda {

ADEDA_COMPONENT(HouseCreator);
ADEDA_COMPONENT(HouseBit);
ADEDA_COMPONENT(Meshcore_Position);
ADEDA_COMPONENT(MeshCore_Settings);

namespace trallow {
ADEDA_COMPONENT(RoadCreator);
}

}  // namespace adeda

/*
 * Registers the component; a point holds only settings, no behaviour.
 */
#include "world/traffic/simple_traffic_point.h"

namespace adeda {

ADEDA_COMPONENT(SimpleTrafficPoint);

}  // namespace adeda

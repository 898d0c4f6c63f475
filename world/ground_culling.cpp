#include "world/ground_culling.h"

namespace adeda {

ADEDA_COMPONENT(GroundCulling);

}  // namespace adeda

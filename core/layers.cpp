#include "core/layers.h"

#include <limits>

#include "engine/physics/physics.h"

namespace adeda::layers {
namespace {

void meetOnly(Layer layer, LayerMask others) {
    for (Layer other = 0; other < std::numeric_limits<LayerMask>::digits; ++other) {
        physics::setLayersCollide(layer, other, (others & maskOf(other)) != 0);
    }
}

}  // namespace

void setUpCollisions() {
    // A vehicle's sensor would otherwise set off every pad and portal a second time.
    meetOnly(kSensors, maskOf(kSensors, kWeapons));
    meetOnly(kDebris, kGroundMask | maskOf(kGarage));
    physics::setLayersCollide(kTriggers, kProps, false);
}

}  // namespace adeda::layers

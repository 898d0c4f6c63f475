/*
 * Swaps a standing cone for a flying one when a vehicle not driven by the computer enters its
 * trigger. The cone object is destroyed at once, so it acts a single time.
 */
#include "world/set_pieces/quick_cone.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(QuickCone);

namespace {

constexpr Vec3 kFlight{-0.1248f, 0.1f, -0.084f};  // m a frame
constexpr float kScatter = 0.0248f;

}  // namespace

float QuickCone::rv() {
    return 0.5f - random::value();
}

void QuickCone::onTriggerEnter(Collider& other) {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(other.object());
    if (!vehicle || vehicle->isAI) return;
    // Each axis scatters by at most 0.0124 around the fixed flight; sideways x thus lies between
    // -0.1372 and -0.1124, and the cone always leaves in much the same direction.
    const Vec3 direction = Vec3{rv(), rv(), rv()} * kScatter + kFlight;
    const Vec3 rotation = Vec3{rv(), rv(), rv()} * 0.5f;
    Puff::makeCone(object().position(), direction, rotation);
    destroyNow(object());
}

}  // namespace adeda

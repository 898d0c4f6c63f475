/*
 * Works out tyre force from slip and tells what ground a wheel stands on. For a wheel on a free
 * body that is the hit kept from the last step; for others `probe` casts a ray on the spot.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/world.h"

namespace adeda {

ADEDA_COMPONENT(WheelCollider);

namespace {

LayerMask layersMeeting(Layer layer) {
    LayerMask layers = 0;
    for (Layer other = 0; other < std::numeric_limits<LayerMask>::digits; ++other) {
        if (physics::layersCollide(layer, other)) layers |= maskOf(other);
    }
    return layers;
}

}  // namespace

float FrictionCurve::force(float slip) const {
    slip = std::abs(slip);
    // With the default curve, a slip of 1 m/s gives 7500 * 1 / 2 = 3750 N. The sign of the slip is
    // dropped, and an `extremumSlip` of 0 never gets as far as this division.
    if (slip < extremumSlip) return stiffness * extremumValue * slip / extremumSlip;
    return stiffness * lerp(extremumValue, asymptoteValue, inverseLerp(extremumSlip, asymptoteSlip, slip));
}

std::optional<WheelHit> WheelCollider::groundHit() const {
    if (!isRunning()) return {};
    const physics::Body* body = physics::Shape::of(*this).body;
    // The step solves wheels for free bodies only, so the rest have no stored hit to go by.
    if (probeOnly || !body || !body->isFree()) return probe();
    return hit_ && hit_->collider ? hit_ : std::nullopt;
}

std::optional<WheelHit> WheelCollider::probe() const {
    physics::World& world = physics::World::instance();
    // `raycast` catches up too, but the body to ignore is read before that call.
    world.catchUp();
    const Vec3 up = object().up();
    // With the default sizes the ray starts 0.1 m above the object and is 0.7 m long, so it ends
    // 0.6 m below.
    const Ray ray{object().position() + up * (suspensionDistance / 2), -up};
    const auto hit = world.raycast(ray, suspensionDistance + radius, layersMeeting(object().layer()),
                                   physics::Shape::of(*this).body);
    if (!hit) return {};
    return WheelHit{hit->collider, hit->point, hit->normal};
}

void WheelCollider::onDisable() {
    Collider::onDisable();
    // Else a wheel enabled again would report its old ground until the next step.
    hit_.reset();
}

// With no geometry the shape is never filed in a tree, so rays and touches pass it by.
std::unique_ptr<physics::Geometry> WheelCollider::makeGeometry(Vec3) const {
    return {};
}

}  // namespace adeda

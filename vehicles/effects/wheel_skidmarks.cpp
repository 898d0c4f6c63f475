/*
 * Watches one wheel's ground contact in each physics step and adds a section to the shared
 * Skidmarks while the sideways slip is above a threshold. lastSkidmark carries the strip from step
 * to step.
 */
#include "vehicles/effects/wheel_skidmarks.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"
#include "vehicles/effects/skidmarks.h"

namespace adeda {
namespace {

constexpr float kMarkWidth = 0.4f;  // m
// AddSkidMark() caps the strength at 1, so a slip of 1.2 gives 0.6 and 2 or more gives a full
// mark.
constexpr float kIntensityPerSlip = 0.5f;
/// A mark is laid this many steps ahead, where the wheel will be when it is drawn.
constexpr float kStepsAhead = 2;

}  // namespace

ADEDA_COMPONENT(WheelSkidmarks);

void WheelSkidmarks::onCreate() {
    skidCaller = object().root();
    wheel_col = get<WheelCollider>();
    skidmarks = scene::findComponent<Skidmarks>();
    if (!skidmarks) log::info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::onPhysicsStep() {
    if (!skidmarks || !wheel_col) return;
    const std::optional<WheelHit> hit = wheel_col->groundHit();
    const float slip = hit ? std::abs(hit->sidewaysSlip) : 0;
    if (!hit || slip <= startSlipValue) {
        // Breaks the strip, so the next slide isn't joined to this one by a long streak.
        lastSkidmark = Skidmarks::kNewStrip;
        return;
    }
    const Handle<Rigidbody> body = skidCaller ? skidCaller->get<Rigidbody>() : nullptr;
    // At 30 m/s and steps of 0.02 s the mark lands 1.2 m ahead.
    const Vec3 lead = body ? body->velocity() * (kStepsAhead * time::delta()) : kZero;
    lastSkidmark = skidmarks->AddSkidMark(hit->point + lead, hit->normal, slip * kIntensityPerSlip,
                                          kMarkWidth, lastSkidmark);
}

}  // namespace adeda

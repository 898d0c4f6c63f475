/*
 * Drives a layered exhaust flame from the state of the vehicle it watches. addTo() copies the
 * template and hooks it up; from then on each physics step decides which layers burn, updates
 * their timers, widths and colours, and then switches the parts. The outer layer burns only when
 * the inner one does, and it reads the inner timer, so burnInner() has to run first.
 */
#include "vehicles/effects/boost_trail.h"

#include "core/debug/clear_settings.h"
#include "engine/base/random.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

/// The ranges, in metres, from which a flame draws new widths in each step.
struct Flicker {
    Vec2 startWidth;
    Vec2 endWidth;
    float seconds;
};
constexpr Flicker kMidFlicker{{0.5f, 1}, {0.1f, 0.4f}, 0.082f};
// The factor 4 gives start widths of 0.96 to 2 and end widths of 0.2 to 0.8.
constexpr Flicker kOuterFlicker{{0.24f * 4, 0.5f * 4}, {0.05f * 4, 0.2f * 4}, 0.088f};

constexpr Color kBlue{0, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f};
constexpr float kOuterBlueShare = 0.7f;
constexpr int kDoubleBoost = 3;

void flicker(Handle<TrailRenderer> flame, const Flicker& ranges) {
    if (!flame) return;
    flame->startWidth = random::range(ranges.startWidth.x, ranges.startWidth.y);
    flame->endWidth = random::range(ranges.endWidth.x, ranges.endWidth.y);
    flame->time = ranges.seconds;
}

/// Every vehicle's flame shares the material, so the colour goes on the ribbon's own ends, whose fade stays.
void tint(Handle<TrailRenderer> flame, Color color) {
    if (!flame) return;
    flame->startColor = color.withAlpha(flame->startColor.a);
    flame->endColor = color.withAlpha(flame->endColor.a);
}

// A flame that was out starts again from one step's time. With steps of 0.02 s it reaches the cap
// of 1 after 50 of them.
float burnedOn(float timer, bool wasBurning) {
    return clamp01((wasBurning ? timer : 0) + time::delta());
}

}  // namespace

ADEDA_COMPONENT(BoostTrail);

Handle<BoostTrail> BoostTrail::addTo(Handle<Motorcycle_Controller> inController,
                                     Handle<SceneObject> inTransform) {
    if (!VehicleManager::self || !inTransform) return {};
    const Handle<BoostTrail> trail = copyOf<BoostTrail>(VehicleManager::self->BoostTrailPrefab);
    if (trail) trail->init(inController, inTransform);
    return trail;
}

void BoostTrail::init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform) {
    watch(inController, inTransform);
    // The flame becomes a sibling of the anchor at the same local position, without taking over
    // the anchor's own rotation.
    hangFrom(inTransform->parent(), inTransform->localPosition());
}

void BoostTrail::onPhysicsStep() {
    if (!initialised || !myController) return;
    const Motorcycle_Controller& vehicle = *myController;
    const bool inner = (vehicle.boosting() || vehicle.temporaryFlight()) && vehicle.cachedNearPlayer;
    const bool outer = vehicle.boosting() && vehicle.boostLevel >= kDoubleBoost && vehicle.cachedNearPlayer;
    if (inner) burnInner();
    if (outer) burnOuter();
    // Comes after the burn steps, so a ribbon that is switched on already has this step's width
    // and colour.
    show(inner, outer);
    // Stored last, because burnedOn() needs the values of the previous step to tell a fresh flame
    // from a running one.
    lastBoost1 = inner;
    lastBoost2 = outer;
}

void BoostTrail::burnInner() {
    boostTimerInner = burnedOn(boostTimerInner, lastBoost1);
    flicker(midRender, kMidFlicker);
    tint(innerRender, lerp(kBlue, kYellow, boostTimerInner));
    if (innerFlare) innerFlare->brightness = boostTimerInner / 2;
}

void BoostTrail::burnOuter() {
    boostTimerOuter = burnedOn(boostTimerOuter, lastBoost2);
    flicker(outerRender, kOuterFlicker);
    // The blue share follows the inner timer. An outer flame that joins after a full second of
    // boost therefore starts at 70% blue.
    tint(outerRender, lerp(kYellow, kBlue, boostTimerInner * kOuterBlueShare));
    // Replaces the value burnInner() has just set. With the inner timer at 1, the flare falls from
    // 0.5 to about 0.25 when the outer flame starts, and climbs back to 0.5 over the next second.
    if (innerFlare) innerFlare->brightness = (boostTimerInner + boostTimerOuter) / 4;
}

void BoostTrail::show(bool inner, bool outer) {
    switchTo(innerRender, inner);
    switchTo(midRender, inner);
    switchTo(outerRender, outer);
    if (particles && particles->emitting != outer) particles->emitting = outer;
    switchTo(innerFlare, inner && !myController->isAI && !ClearSettings::inScreenieMode);
}

}  // namespace adeda

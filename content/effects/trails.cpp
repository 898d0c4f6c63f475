/*
 * Builds the templates for the trails and smoke of vehicles and saves each under its own name. For
 * the three trails, a root object gets the game's component, then renderers and particles are hung
 * beneath it and their handles stored in that component before the template is saved. The streaks
 * all come from addStreak and use materials from effect_materials or newBeamMaterial. The wheel
 * smoke has no such component here: the object that holds its particles is itself the template's
 * root.
 */
#include "content/effects/effects.h"
#include "content/effects/sprites.h"
#include "content/recipe.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "vehicles/effects/boost_trail.h"
#include "vehicles/effects/wheel_trail.h"
#include "vehicles/effects/wind_trail.h"

namespace adeda::content {
namespace {

struct Streak {
    Ref<Material> material;
    float seconds;
    Vec2 widths;  ///< at the start and at the end
    Color startColor;
    Color endColor;
};

Handle<TrailRenderer> addStreak(Handle<SceneObject> parent, const std::string& name, Vec3 position,
                                const Streak& streak) {
    const Handle<TrailRenderer> trail = parent->addChild(name, position)->add<TrailRenderer>();
    trail->sharedMaterial = streak.material;
    trail->time = streak.seconds;
    trail->startWidth = streak.widths.x;
    trail->endWidth = streak.widths.y;
    trail->startColor = streak.startColor;
    trail->endColor = streak.endColor;
    // Starts switched off, so whatever uses the trail must enable it before anything is drawn.
    trail->setEnabled(false);
    return trail;
}

void saveWheelTrail() {
    // The trail is hung 0.4 m under the hub, which for most wheels is just below the road.
    constexpr Vec3 kOnTheRoad{0, 0.14f, 0};
    const Handle<SceneObject> root = scene::create(kWheelTrailTemplate);
    const Handle<WheelTrail> trail = root->add<WheelTrail>();
    // With the root 0.4 m under the hub, the offset of 0.14 m puts the streak and the sparks 0.26
    // m below the hub.
    trail->cachedTrailRenderer = addStreak(
        root, "burn", kOnTheRoad,
        {effect_materials::beam(), 0.45f, {0.4f, 0.25f}, Color::hex(0xFF9A28), Color::hex(0xFF3010, 0)});
    trail->cachedTrailRenderer->liesFlat = true;
    trail->cachedParticleSystem = addSparks(root, kOnTheRoad);
    saveTemplate(root);
}

void saveBoostTrail() {
    const Handle<SceneObject> root = scene::create(kBoostTrailTemplate);
    const Handle<BoostTrail> trail = root->add<BoostTrail>();
    // The game tints the inner and outer flames, and sizes the middle and outer ones.
    trail->innerRender = addStreak(
        root, "inner", kZero, {newBeamMaterial(), 0.05f, {0.34f, 0.06f}, kWhite, kWhite.withAlpha(0.2f)});
    // Not tinted, so it can use the saved material that the wind trail uses too. The inner and
    // outer flames each get a new material, so that tinting one leaves the other alone.
    trail->midRender = addStreak(root, "mid", kZero,
                                 {effect_materials::streak(),
                                  0.08f,
                                  {0.7f, 0.2f},
                                  Color::hex(0xFF8A1E, 0.8f),
                                  Color::hex(0xFF3A1A, 0)});
    trail->outerRender =
        addStreak(root, "outer", kZero,
                  {newBeamMaterial(), 0.09f, {1.4f, 0.5f}, kWhite.withAlpha(0.45f), kWhite.withAlpha(0)});
    // This changes the materials themselves, so the list holds just the two flames that own
    // theirs. Adding the middle one would move the wind trail's material to another queue as well.
    for (const auto& flame : {trail->innerRender, trail->outerRender}) {
        flame->sharedMaterial->renderQueue = render_queue::kTransparent + 1;
    }

    trail->particles = addSparks(root, kZero);
    // These settings replace what addSparks chose, so they must follow it.
    trail->particles->gravity = 0;
    trail->particles->startColor = Color::hex(0xBFE6FF);
    trail->particles->endColor = Color::hex(0x2F7BFF, 0.4f);
    trail->innerFlare = addFlare(root, "flare", kZero, Color::hex(0xFFD9A0), 1.8f);
    trail->innerFlare->setEnabled(false);
    saveTemplate(root);
}

void saveWindTrail() {
    const Handle<SceneObject> root = scene::create(kWindTrailTemplate);
    const Handle<WindTrail> trail = root->add<WindTrail>();
    const Streak air{
        effect_materials::streak(), 0.4f, {0.1f, 0.22f}, kWhite.withAlpha(0.8f), kWhite.withAlpha(0)};
    // Fills the list in the order left upper, left lower, right upper, right lower. Both sides use
    // the same child names, so a name alone does not tell the side.
    for (const float side : {-1.0f, 1.0f}) {
        trail->myTrail.push_back(addStreak(root, "upper", {side * 0.65f, 0.4f, 1.4f}, air));
        trail->myTrail.push_back(addStreak(root, "lower", {side * 0.95f, -0.3f, 0.8f}, air));
    }
    saveTemplate(root);
}

/// The game looks for the particles on the template's root.
void saveWheelSmoke() {
    const Handle<SceneObject> holder = scene::create("holder");
    SceneObject& smoke = addTyreSmoke(holder, kZero)->object();
    // Detached before the save so that the smoke is a root, and before the holder is destroyed so
    // that it does not go with it.
    smoke.setParent(nullptr);
    smoke.setName(kWheelSmokeTemplate);
    saveTemplate(smoke);
    destroyNow(holder);
}

}  // namespace

ADEDA_RECIPE(trails) {
    saveWheelTrail();
    saveBoostTrail();
    saveWindTrail();
    saveWheelSmoke();
}

}  // namespace adeda::content

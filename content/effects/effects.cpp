/*
 * Builds the particle systems, trails, flares and tyre marks that other content attaches to its
 * objects. Most particle effects start in addEmitter, which makes a child turned the way the
 * particles fly, and then set their own rates, sizes and colours. Tyre smoke, sparks and the smoke
 * trail are handed back switched off, and the nitro flame with a rate of 0, so whoever owns them
 * has to start them. The handle returned is the means to do that, or to change the settings
 * further.
 */
#include "content/effects/effects.h"

#include "content/effects/sprites.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "vehicles/effects/skidmarks.h"

namespace adeda::content {
namespace {

constexpr Color kSmokeColor = Color::hex(0xFFF8EE);

// The direction becomes the child's forward axis and is relative to the parent, so the effect
// turns with it. The draw distance set here is a default that some callers replace.
Handle<ParticleSystem> addEmitter(Handle<SceneObject> parent, const std::string& name, Vec3 position,
                                  Vec3 direction, Ref<Material> material) {
    const Handle<ParticleSystem> emitter =
        parent->addChild(name, position, fromToRotation(kForward, direction))->add<ParticleSystem>();
    emitter->sharedMaterial = std::move(material);
    emitter->drawDistance = 160;
    return emitter;
}

/// Three ribs with soft sides; a mark's u runs across it.
Color tread(Vec2 place) {
    // The cosine peaks at the middle and at 0.59 to either side, which makes the three ribs.
    // Between them the mark only thins to 0.6.
    const float ribs = 0.8f + 0.2f * std::cos(place.x * 3.4f * kPi);
    return kWhite.withAlpha(ribs * edge(0.85f, 0.55f, std::abs(place.x)));
}

}  // namespace

Handle<SceneObject> addSkidmarks() {
    const Handle<SceneObject> marks = scene::create("skidmarks");
    // The pattern varies across the mark but not along it, so 4 pixels are enough for the second
    // direction.
    marks->add<MeshRenderer>()->sharedMaterial =
        Material::make("Decal", kWhite.withAlpha(0.5f), paintedSprite(32, 4, tread));
    marks->add<Skidmarks>()->maxMarks = 768;
    return marks;
}

Handle<ParticleSystem> addTyreSmoke(Handle<SceneObject> parent, Vec3 position) {
    const Handle<ParticleSystem> smoke =
        addEmitter(parent, "tyre_smoke", position, kUp, effect_materials::smoke());
    smoke->emitting = false;
    // At 26 a second and at most 0.8 s of life, about 21 puffs exist at once, which stays under
    // the limit of 24.
    smoke->emissionRate = 26;
    smoke->maxParticles = 24;
    smoke->lifetime = {0.5f, 0.8f};
    smoke->speed = {0.8f, 1.8f};
    smoke->size = {0.4f, 0.6f};
    smoke->spread = 50;
    smoke->growth = 3;
    smoke->drag = 2.5f;
    smoke->inheritedMotion = 0.7f;
    smoke->startColor = kSmokeColor.withAlpha(0.5f);
    // The same colour at alpha 0, so the smoke thins out without changing its tint.
    smoke->endColor = kSmokeColor.withAlpha(0);
    return smoke;
}

Handle<ParticleSystem> addNitroFlame(Handle<SceneObject> parent, Vec3 position) {
    const Handle<ParticleSystem> flame =
        addEmitter(parent, "nitro_flame", position, -kForward, effect_materials::glow());
    // The system stays switched on and the rate alone controls the flame. At the full 50 a second,
    // about ten particles are alive at a time.
    flame->emissionRate = 0;
    flame->lifetime = {0.16f, 0.24f};
    flame->speed = {4, 6};
    flame->size = {0.5f, 0.65f};
    flame->spread = 5;
    flame->growth = 0.35f;
    // The flame has to keep up with its vehicle: at 40 m/s, particles left standing would be 8 m
    // behind after 0.2 s.
    flame->inheritedMotion = 1;
    flame->startColor = Color::hex(0x58B8FF);
    flame->endColor = Color::hex(0xFF7A1A, 0.6f);
    return flame;
}

// Sparks fly backward and about 31 degrees upward, then fall. The blast in the puffs reuses this
// emitter and replaces its spread, speed, size and lifetime.
Handle<ParticleSystem> addSparks(Handle<SceneObject> parent, Vec3 position) {
    const Handle<ParticleSystem> sparks =
        addEmitter(parent, "sparks", position, normalized(kUp * 0.6f - kForward), effect_materials::glow());
    sparks->emitting = false;
    sparks->emissionRate = 60;
    sparks->lifetime = {0.2f, 0.4f};
    sparks->speed = {3, 8};
    sparks->size = {0.07f, 0.13f};
    sparks->spread = 35;
    sparks->gravity = 12;
    sparks->inheritedMotion = 0.9f;
    sparks->stretch = 0.035f;
    sparks->startColor = Color::hex(0xFFE9A0);
    sparks->endColor = Color::hex(0xFF6A10, 0.5f);
    return sparks;
}

Handle<ParticleSystem> addRisingSmoke(Handle<SceneObject> parent, Vec3 position, float width) {
    // Leans the column about 19 degrees from upright.
    const Vec3 withTheWind = normalized(kUp + kRight * 0.35f);
    const Handle<ParticleSystem> smoke =
        addEmitter(parent, "smoke", position, withTheWind, effect_materials::smoke());
    // Tall smoke is a landmark, so it shows from much farther away than addEmitter's 160.
    smoke->drawDistance = 400;
    smoke->emissionRate = 2.5f;
    smoke->lifetime = {4, 6};
    // Speed and size both grow with the width, so a wide column keeps the proportions of a narrow
    // one. A width of 2 gives puffs of 2 to 2.6 that rise at 2 to 2.8 m/s.
    smoke->speed = Vec2{1, 1.4f} * width;
    smoke->size = Vec2{1, 1.3f} * width;
    smoke->spread = 9;
    smoke->growth = 3.2f;
    smoke->startColor = kSmokeColor.withAlpha(0.85f);
    smoke->endColor = kSmokeColor.withAlpha(0);
    return smoke;
}

Handle<ParticleSystem> addSparkles(Handle<SceneObject> parent, Color color, float radius) {
    const Handle<ParticleSystem> sparkles =
        addEmitter(parent, "sparkles", kZero, kUp, effect_materials::glow());
    sparkles->drawDistance = 70;
    // A larger radius gets more sparkles so that it does not look sparse: a radius of 2 gives 20 a
    // second, about 19 alive at once.
    sparkles->emissionRate = 10 * radius;
    sparkles->lifetime = {0.7f, 1.2f};
    sparkles->speed = {0.4f, 1.2f};
    sparkles->size = {0.25f, 0.45f};
    sparkles->radius = radius;
    sparkles->growth = 0.2f;
    sparkles->startColor = lerp(color, kWhite, 0.5f);
    sparkles->endColor = color;
    return sparkles;
}

Handle<LensFlare> addFlare(Handle<SceneObject> parent, const std::string& name, Vec3 position, Color color,
                           float size) {
    const Handle<LensFlare> flare = parent->addChild(name, position)->add<LensFlare>();
    flare->color = color;
    flare->size = size;
    return flare;
}

Handle<TrailRenderer> addSmokeTrail(Handle<SceneObject> object, float width) {
    const Handle<TrailRenderer> trail = object->add<TrailRenderer>();
    trail->sharedMaterial = effect_materials::streak();
    // The ribbon's length follows from the speed: 0.7 s at 50 m/s is 35 m of smoke.
    trail->time = 0.7f;
    trail->startWidth = width;
    trail->endWidth = width * 3;
    trail->startColor = kSmokeColor.withAlpha(0.9f);
    trail->endColor = kSmokeColor.withAlpha(0);
    // Disabled until its owner launches the object, so no ribbon is drawn before then.
    trail->setEnabled(false);
    return trail;
}

}  // namespace adeda::content

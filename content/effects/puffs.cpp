/*
 * Builds the short-lived objects that appear when something bursts or is wrecked, and saves each
 * as a template under its own name. The smoke puffs and the blast share springyPuff for their
 * scaling and addBurst for their smoke; the blast then adjusts both. The wreck is a physical body
 * instead, with a mesh, a collider and a Puff that does not scale. Each object is set up
 * completely before saveTemplate takes it.
 */
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/recipe.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicles/effects/puff.h"

namespace adeda::content {
namespace {

/// Swells past its full size and settles, in a little over a second. Its particles follow its scale.
Handle<SceneObject> springyPuff(const std::string& name) {
    const Handle<SceneObject> object = scene::create(name);
    const Handle<Puff> puff = object->add<Puff>();
    puff->m_startScale = 45;
    puff->m_targetScale = 100;
    puff->m_rough = false;
    puff->m_puffTime = 3;
    return object;
}

// The particle system goes on the puff itself, not on a child, so that it follows the puff's
// changing scale.
Handle<ParticleSystem> addBurst(Handle<SceneObject> puff, int count, Color color) {
    const Handle<ParticleSystem> smoke = puff->add<ParticleSystem>();
    smoke->sharedMaterial = effect_materials::smoke();
    smoke->drawDistance = 160;
    // No steady stream: the whole count comes out in a single burst.
    smoke->emitting = false;
    smoke->burst = count;
    smoke->lifetime = {0.55f, 0.85f};
    smoke->speed = {0.8f, 1.8f};
    smoke->size = {0.8f, 1.1f};
    smoke->spread = 180;
    smoke->radius = 0.15f;
    smoke->growth = 1.5f;
    // Negative, so the smoke drifts upward instead of falling.
    smoke->gravity = -2.5f;
    smoke->drag = 2;
    smoke->startColor = color.withAlpha(0.8f);
    smoke->endColor = color.withAlpha(0);
    return smoke;
}

void saveSmokePuff(const std::string& name, Color color) {
    const Handle<SceneObject> puff = springyPuff(name);
    addBurst(puff, 3, color);
    saveTemplate(puff);
}

/// The blast of a hit: fire that turns to smoke, and a shower of sparks.
void saveBlast() {
    const Handle<SceneObject> blast = springyPuff("puff_spin_wide");
    blast->get<Puff>()->m_isSpinner = true;
    // White is only a placeholder, as both colours are replaced below. The fire begins orange and
    // ends as clear grey, so it seems to turn to smoke.
    const Handle<ParticleSystem> fire = addBurst(blast, 12, kWhite);
    fire->speed = {4, 9};
    fire->size = {1.6f, 2.4f};
    fire->drag = 4.5f;
    fire->startColor = Color::hex(0xFFB030);
    fire->endColor = Color::hex(0x6A6470, 0);
    // A child with a particle system of its own, since the blast's is taken by the fire. addSparks
    // leaves it not emitting, so the burst of 36 replaces its stream, and a spread of 180 sends
    // them in all directions.
    const Handle<ParticleSystem> sparks = addSparks(blast, kZero);
    sparks->burst = 36;
    sparks->spread = 180;
    sparks->speed = {7, 15};
    sparks->size = {0.2f, 0.3f};
    sparks->lifetime = {0.4f, 0.8f};
    saveTemplate(blast);
}

/// A crumpled shell that is flung away.
void saveWreck() {
    const Handle<SceneObject> wreck = scene::create("car_source");
    wreck->setLayer(layers::kDebris);
    Shape shell = bevelBox(1.7f, 0.6f, 3.8f, 0.15f);
    shell += bevelBox(1.5f, 0.5f, 1.9f, 0.12f).tapered(0.8f, 0.65f).at(0, 0.52f, -0.2f);
    const Handle<MeshRenderer> renderer = wreck->add<MeshRenderer>();
    renderer->sharedMesh = shell.jittered(0.07f).painted(Color::hex(0x8C93A3)).shaded().mesh("wreck");
    renderer->sharedMaterial = materials::matte();
    // The size is that of the lower box alone; the cabin on top has no part in collisions.
    wreck->add<BoxCollider>()->setSize({1.7f, 0.6f, 3.8f});
    wreck->add<Rigidbody>();

    const Handle<Puff> puff = wreck->add<Puff>();
    // The wreck keeps its full size throughout, and has a longer puff time than the springy puffs:
    // 5 against 3.
    puff->m_doesScale = false;
    puff->m_startScale = 100;
    puff->m_puffTime = 5;
    puff->subObjectRenderer = renderer;
    saveTemplate(wreck);
}

}  // namespace

// Other code finds the templates by these exact names, so a name changed here has to change
// wherever it is used.
ADEDA_RECIPE(puffs) {
    saveSmokePuff("puff_source", Color::hex(0xFFF8EE));
    saveSmokePuff("puff_source_red", Color::hex(0xFF5A3C));
    saveBlast();
    saveWreck();
}

}  // namespace adeda::content

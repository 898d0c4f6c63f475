/*
 * Builds boost pads and fuel pickups and sets both along the streets. Either one is a glowing
 * marking on the road with a child that holds the trigger box and the CGroundBoost. A pickup also
 * has a spinning bottle, which is handed to its CGroundBoost. The meshes are made once and shared,
 * so a further pad costs only its objects.
 */
#include "content/world/pads.h"

#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "world/pads/c_ground_boost.h"
#include "world/scenery/rotate_me.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr Vec2 kPadSize{5, 8};
constexpr float kSeenFrom = 220;  // m

Shape chevron(float halfWidth, float thickness) {
    // With a half width of 1.8 m the arms fall back by 1.35 m. Only the right half is built, and
    // paired() mirrors it.
    const float sweep = halfWidth * 0.75f;
    Shape half;
    half.addFace({{0, 0, 0}, {0, 0, thickness}, {halfWidth, 0, thickness - sweep}, {halfWidth, 0, -sweep}});
    return half.paired();
}

Shape padShape() {
    Shape pad = slab(roundedRectangle({0, 0}, kPadSize, 0.7f), 0.05f).painted(kNeonCyan);
    pad += slab(roundedRectangle({0, 0}, kPadSize - 0.5f, 0.5f), 0.07f).painted(kNavy);
    const Color flames[] = {kOrange, kLampAmber, kLampWhite};
    // The layers lie at 0.05, 0.07 and 0.1 m, so that no two share a plane and flicker. The
    // chevrons start from z = -1.9, 0.2 and 2.3.
    for (int i = 0; i < 3; ++i) pad += chevron(1.8f, 1.1f).painted(flames[i]).at(0, 0.1f, 2.1f * i - 1.9f);
    return pad;
}

Shape bottleShape() {
    Shape bottle =
        lathe({{0, -0.8f}, {0.36f, -0.8f}, {0.44f, -0.68f}, {0.44f, 0.4f}, {0.32f, 0.66f}, {0.13f, 0.8f}})
            .painted(kBlue)
            .banded(Axis::y, -0.3f, 0.2f, palette::kWhite);
    bottle += cylinder(0.12f, 0.24f, 8).at(0, 0.9f, 0).painted(kChrome);
    bottle += cylinder(0.22f, 0.09f, 8).at(0, 1.04f, 0).painted(kRed);
    // The letters sit 0.01 m outside the bottle's radius of 0.44 m, or they would sink into it.
    // They join before the tilt and so lean with the bottle.
    const Shape label = lettering("NOS", 0.22f).painted(kNavy).at(0, -0.05f, -0.45f);
    return (bottle + label.ringed(2)).turned(0, 0, 22).scaled(1.15f);
}

// The grid switches the trigger alone, so that the player sees from far off what to steer for.
Handle<CGroundBoost> addPadTrigger(Handle<SceneObject> parent, Vec3 size) {
    const Handle<SceneObject> trigger = parent->addChild("pad trigger");
    trigger->setLayer(layers::kTriggers);
    // Raised by half its height, so that the box stands on the road.
    addTriggerBox(trigger, kUp * (size.y / 2), size);
    return trigger->add<CGroundBoost>();
}

Handle<SceneObject> addMarking(Handle<SceneObject> parent, const char* name, const Ref<Mesh>& mesh) {
    const Handle<SceneObject> marking = parent->addChild(name);
    const Handle<MeshRenderer> renderer = showMesh(marking, mesh, materials::glow());
    renderer->castShadows = false;
    renderer->drawDistance = kSeenFrom;
    return marking;
}

}  // namespace

Handle<SceneObject> addBoostPad(Handle<SceneObject> parent, Vec3 position, float yaw) {
    return addBoostPad(parent, position, fromEuler(0, yaw, 0));
}

Handle<SceneObject> addBoostPad(Handle<SceneObject> parent, Vec3 position, Quat rotation) {
    // Built on the first call and shared by later pads.
    static const Ref<Mesh> mesh = padShape().mesh("boost pad");
    const Handle<SceneObject> pad = addMarking(parent, "boost pad", mesh);
    pad->setPose(position, rotation);
    addPadTrigger(pad, {kPadSize.x, 2, kPadSize.y});
    return pad;
}

Handle<SceneObject> addFuelPickup(Handle<SceneObject> parent, Vec3 position) {
    static const Ref<Mesh> halo =
        torus(1.5f, 0.09f, 20, 4).painted(kNeonCyan).at(0, 0.08f, 0).mesh("fuel halo");
    static const Ref<Mesh> bottleMesh = bottleShape().mesh("fuel bottle");
    const Handle<SceneObject> pickup = addMarking(parent, "fuel pickup", halo);
    pickup->setPosition(position);

    const Handle<SceneObject> bottle = addMesh(pickup, "bottle", bottleMesh, materials::glossy(), kUp * 1.3f);
    bottle->get<MeshRenderer>()->drawDistance = kSeenFrom;
    bottle->add<RotateMe>()->spinnyVec = kUp * 140.0f;
    const Handle<CGroundBoost> pad = addPadTrigger(pickup, {3, 2.5f, 3});
    pad->isCone = true;
    // Only the bottle is handed over, not the halo, which goes on marking the place.
    pad->shownWhileReady = bottle;
    return pickup;
}

// On the links between the districts, where no race runs.
void addStreetPads(const CityPlan& plan) {
    constexpr Vec2 kLinks[] = {{278, 600}, {955, 592}, {335, 905}, {895, 880}, {910, 1030}, {1036, 525}};
    const Handle<SceneObject> group = scene::create("street pads");
    for (const Vec2& place : kLinks) {
        const Pose middle = plan.nearestStreetPose(place);
        // The second pose faces the other way, so each direction of travel gets a pad on its own
        // side, 4.5 m from the middle, and the one bottle between them serves both.
        for (const Pose& way : {middle, middle.reversed()})
            addBoostPad(group, way.beside(4.5f), way.rotation());
        addFuelPickup(group, middle.position);
    }
}

}  // namespace adeda::content

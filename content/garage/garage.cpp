/*
 * Assembles the garage scene: the workshop room, a reflecting floor with a turntable, a light with
 * its own atmosphere, and a camera looking at the middle. Everything hangs under one set object
 * placed around the turntable's centre, so positions are relative to that point and kSite alone
 * decides where the garage lies. The headings at the top tie the parts together: sign, vehicle and
 * light are aimed relative to the camera's view. The set is left switched off until a screen needs
 * it.
 */
#include "content/garage/garage.h"

#include "content/garage/workshop.h"
#include "core/layers.h"
#include "core/screen_manager.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "vehicles/cameras/garage_camera.h"
#include "world/rendering/mirror_reflection.h"

namespace adeda::content {

using namespace palette;

namespace {

constexpr Vec3 kSite{-900, 100, -900};
constexpr float kViewHeading = 53;                          // where the garage screen's orbit comes to rest
// Comes to 70 degrees. The sign hangs on the wall that workshopDecor() puts at heading 0, so
// addRoom turns the whole room by this angle.
constexpr float kSignHeading = kViewHeading + 17;           // to the right of the screen's title
// Adding 180 would point the vehicle straight at the camera; the further 46 show its flank. The
// sum is 279.
constexpr float kVehicleHeading = kViewHeading + 180 + 46;  // three-quarters on
constexpr float kTurntableRadius = 3.4f;
constexpr int kRoundSides = 48;

Shape floorRing(float inner, float outer, Color innerColor, Color outerColor) {
    const float middle = (inner + outer) / 2;
    // The profile has two points, so corners lie on the inner or the outer edge, and comparing
    // with the middle tells them apart despite rounding.
    return lathe({{outer, 0}, {inner, 0}}, kRoundSides).paintedBy([&](const Corner& corner) {
        return length(corner.position) < middle ? innerColor : outerColor;
    });
}

void addRoom(Handle<SceneObject> set) {
    const Decor decor = workshopDecor();
    const Quat facing = fromEuler(0, kSignHeading, 0);
    // Raised by 0.005 so that it does not flicker against the floor at the same height.
    const Shape halo =
        floorRing(kTurntableRadius, kTurntableRadius + 0.08f, kYellow, kOrange).at(0, 0.005f, 0);
    // The light stands for lamps under the roof, so the room must not shade itself.
    for (const Handle<SceneObject> part :
         {addShape(set, "room", decor.solid, materials::matte(), kZero, facing),
          addShape(set, "neon", decor.lit + halo, materials::glow(), kZero, facing)}) {
        part->get<MeshRenderer>()->castShadows = false;
        part->get<MeshRenderer>()->receiveShadows = false;
    }
}

void addFloor(Handle<SceneObject> set) {
    constexpr float kEdge = kTurntableRadius + 0.5f;
    Shape floor = floorRing(0, kTurntableRadius, lerp(kBlue, kPowder, 0.5f), lerp(kNavy, kBlue, 0.25f));
    floor +=
        floorRing(kTurntableRadius, kEdge, kInk, kInk)
            .paintedWhere(
                [](Vec3 at, Vec3) {
                    // Counts segments of 7.5 degrees and paints the even ones. At heading 90 this
                    // is (0.25 + 1) * 48 + 0.5 = 60.5, floored to 60 and so cream. kRoundSides
                    // must stay even, or two like segments would meet.
                    return floorToInt((std::atan2(at.x, at.z) / (2 * kPi) + 1) * kRoundSides + 0.5f) % 2 == 0;
                },
                kCream);
    // The walls' corners lie further out than kWorkshopReach, by about 8 percent with eight walls;
    // the extra tenth covers them.
    floor += floorRing(kEdge, kWorkshopReach * 1.1f, lerp(kNavy, kSlate, 0.25f), darker(kNavy, 0.3f));

    const Ref<Material> polish = Material::make("Mirror");
    polish->name = "garage_floor";
    polish->gloss = 0.34f;
    const Handle<SceneObject> object = addShape(set, "floor", floor, polish);
    object->get<MeshRenderer>()->castShadows = false;
    object->add<MirrorReflection>();
    const Handle<BoxCollider> ground = object->add<BoxCollider>();
    ground->setSize({2 * kWorkshopReach, 1, 2 * kWorkshopReach});
    // Half the box's thickness down, so its top is level with the visible floor.
    ground->setCentre({0, -0.5f, 0});
}

void addLighting(Handle<SceneObject> set) {
    // Shines roughly the way the camera looks, 20 degrees to one side, so the faces turned to the
    // viewer are lit.
    const Handle<SceneObject> lamp = set->addChild("lighting", kZero, fromEuler(48, kViewHeading - 20, 0));
    lamp->add<Light>()->color = kSunlight;
    Air& air = lamp->add<Atmosphere>()->air;
    air.zenith = kPowder;
    air.lowSky = kSky;
    air.horizon = kNavy;
    air.skyLight = {0.74f, 0.75f, 0.86f};
    air.groundLight = {0.7f, 0.64f, 0.7f};
}

void addCamera(Handle<SceneObject> set) {
    const Quat view = fromEuler(10, kViewHeading, 0);
    // Steps back 6.5 along the view from a point 0.7 above the turntable, which keeps that point
    // in the centre of the picture. With the 10 degree tilt the camera ends up about 1.83 high.
    const Handle<SceneObject> object =
        set->addChild("Garage Camera", kUp * 0.7f - view * kForward * 6.5f, view);
    const Handle<Camera> camera = object->add<Camera>();
    camera->fieldOfView = 45;
    camera->farClip = 200;
    camera->depth = -1;  // under the race list's preview
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = kInk;
    camera->cullingMask = ~maskOf(layers::kUi, layers::kMinimap);
    object->add<GarageCamera>();
}

}  // namespace

Handle<SceneObject> addGarage() {
    const Handle<SceneObject> container = scene::create(Screen_Manager::kGarageContainer, kSite);
    container->setLayer(layers::kGarage);
    // Must remain the container's first child, since the screens reach it by that position.
    const Handle<SceneObject> set = container->addChild("garage_set");
    addRoom(set);
    addFloor(set);
    addLighting(set);
    addCamera(set);
    set->addChild("named_turntable_spawnpoint", {0, 0.03f, 0}, fromEuler(0, kVehicleHeading, 0));
    // Switches off the set and not the container, which stays active.
    set->setActive(false);
    return container;
}

}  // namespace adeda::content

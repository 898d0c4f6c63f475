// The four weapons that race cars can be handed, as pool templates.
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/recipe.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/weapons/missile.h"
#include "world/stopper.h"

namespace adeda::content {

namespace {

using namespace palette;

// Modelled upright, with the nose at y 0.8, and turned at the end so that the nose points to +Z.
Shape missileShape() {
    Shape missile = lathe({{0, -0.7f}, {0.17f, -0.7f}, {0.19f, 0.35f}, {0.11f, 0.65f}, {0, 0.8f}}, 8)
                        .painted(palette::kWhite)
                        .banded(Axis::y, 0.35f, 1, kRed);
    // One fin, repeated round the axis. Its root at 0.15 lies inside the hull, whose radius there
    // is at least 0.17, so no gap shows.
    missile += extrusion({{0.15f, -0.7f}, {0.48f, -0.85f}, {0.48f, -0.55f}, {0.15f, -0.2f}}, 0.04f)
                   .ringed(4)
                   .painted(kRed);
    return missile.turned(90, 0, 0);
}

Shape stopSignShape() {
    // An eighth of a circle is 45 degrees, so half of that puts a flat side on top instead of a
    // corner.
    const Shape face = (polygon(circle({}, 0.86f, 8)).painted(kRed).turned(0, 0, 22.5f) +
                        lettering("STOP", 0.36f).at(0, 0, -0.01f))
                           .at(0, 0, -0.06f);
    // The face sits 0.06 from the middle of a head 0.1 thick, which leaves it 0.01 proud of the
    // surface on both sides.
    Shape head = extrusion(circle({}, 0.95f, 8), 0.1f).turned(0, 0, 22.5f) + face + face.turned(0, 180, 0);
    // The lower edge of the head is at about 2 - 0.95 * cos(22.5°) = 1.12, so the 1.2 high post
    // ends just inside it.
    return head.at(0, 2, 0) + cylinder(0.06f, 1.2f, 6).standing().painted(kSteel) +
           frustum(0.6f, 0.35f, 0.22f, 8).standing().painted(kCharcoal);
}

/// It lies in the XY plane, because its forward axis is turned to the road's normal.
Shape oilSlickShape() {
    // The main pool has a radius of 1.9, and the blobs below overlap its edge. Their sizes repeat
    // after four and their distances after three, so no two of the seven are alike and the outline
    // looks uneven.
    Shape slick = disc(1.9f, 14).painted(kInk);
    for (int blob = 0; blob < 7; ++blob) {
        slick += disc(0.5f + 0.17f * (blob % 4), 9)
                     .at(1.6f + 0.25f * (blob % 3), 0, 0)
                     .turned(0, blob * 53.0f, 0)
                     .painted(kInk);
    }
    slick += disc(0.7f, 9).scaled(1.4f, 1, 0.6f).at(0.4f, 0.01f, 0.3f).painted(darker(kPurple, 0.5f));
    // The lift comes before the turn, so it ends up along +Z, the axis that is later turned to the
    // road's normal.
    return slick.at(0, 0.05f, 0).turned(90, 0, 0);
}

// Adds the rigidbody that saveProjectile fetches again, so it has to run before anything else is
// set on the weapon.
Handle<SceneObject> weaponObject(const std::string& name, const Shape& shape) {
    const auto object = addShape(nullptr, name, shape, materials::glossy());
    object->setLayer(layers::kWeapons);
    object->add<Rigidbody>()->setKinematic(true);
    return object;
}

void addTriggerBox(Handle<SceneObject> object, Vec3 centre, Vec3 size) {
    const auto box = object->add<BoxCollider>();
    box->setTrigger(true);
    box->setCentre(centre);
    box->setSize(size);
}

void saveProjectile(const std::string& name, const Shape& shape, bool isCannon) {
    const auto object = weaponObject(name, shape);
    object->get<Rigidbody>()->useGravity = isCannon;
    // Tall enough to reach a low car from the height of the launcher on its roof.
    addTriggerBox(object, kZero, {2, 3, 2});
    addSmokeTrail(object, isCannon ? 0.3f : 0.6f);
    object->add<Missile>()->isCannon = isCannon;
    saveTemplate(object);
}

// Returns the object unsaved, because the caller still has trigger boxes to add before it becomes
// a template.
Handle<SceneObject> hazard(const std::string& name, const Shape& shape, bool isOilSlick) {
    const auto object = weaponObject(name, shape);
    const auto stopper = object->add<Stopper>();
    stopper->isOilSlick = isOilSlick;
    stopper->placementMask = layers::kGroundMask;
    return object;
}

}  // namespace

ADEDA_RECIPE(weapons) {
    saveProjectile("weapon_missile", missileShape(), false);
    saveProjectile("weapon_cannon", sphere(0.32f, 8).painted(kCharcoal), true);

    const auto slick = hazard("weapon_oilslick", oilSlickShape(), true);
    slick->get<MeshRenderer>()->castShadows = false;
    // Depth here is height above the road: the box runs from z 0 to 1.2 along the slick's normal.
    addTriggerBox(slick, {0, 0, 0.6f}, {4, 4, 1.2f});
    saveTemplate(slick);

    // The post turns solid when it is dropped, so a trigger round it notices the car.
    const auto sign = hazard("weapon_stopsign", stopSignShape(), false);
    addTriggerBox(sign, {0, 1, 0}, {0.3f, 2, 0.1f});
    // Reaches from z -1.8 to 0.2, so it takes in the post and the stretch of road before the
    // sign's -Z face.
    addTriggerBox(sign->addChild("reach"), {0, 1, -0.8f}, {2.4f, 2, 2});
    saveTemplate(sign);
}

}  // namespace adeda::content

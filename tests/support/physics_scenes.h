// Small pieces of world for tests and benchmarks of the physics.
#pragma once

#include <functional>

#include "engine/carkit/car_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace adeda::testing_ground {

inline Handle<BoxCollider> addBlock(Vec3 centre, Vec3 size, Quat rotation = kNoRotation) {
    const Handle<BoxCollider> box = scene::create("block", centre, rotation)->add<BoxCollider>();
    box->setSize(size);
    return box;
}

/// Its top is at height 0.
inline Handle<BoxCollider> addFloor() {
    // Half of the height of 2 above a centre at -1 gives the top at 0, and the sides lie 2000 from
    // the origin.
    return addBlock({0, -1, 0}, {4000, 2, 4000});
}

/// A grid of triangles from `corner`, with no thickness.
inline Handle<MeshCollider> addSheet(Vec3 corner, Vec3 across, Vec3 along, int cells = 1) {
    std::vector<Vec3> vertices;
    std::vector<Mesh::Index> triangles;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            vertices.push_back(corner + (along * float(row) + across * float(column)) / float(cells));
            // The last row and column only close the cells before them and start none. A single
            // cell has vertices 0 to 3 and the triangles 0, 2, 3 and 0, 3, 1, both wound the same
            // way.
            if (row == cells || column == cells) continue;
            const Mesh::Index near = row * (cells + 1) + column, far = near + cells + 1;
            triangles.insert(triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    const Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    const Handle<MeshCollider> collider = scene::create("sheet")->add<MeshCollider>();
    collider->setMesh(mesh);
    return collider;
}

// The collider keeps the default size of `Form`; the mass is set from within the callback that
// `add` gets.
template <class Form = BoxCollider>
Handle<Rigidbody> addBody(Vec3 position, float mass = 10) {
    const Handle<SceneObject> object = scene::create("body", position);
    object->add<Form>();
    return object->add<Rigidbody>([=](Rigidbody& body) { body.setMass(mass); });
}

/// A family car with the kit's default engine, standing on `position`.
inline Handle<CarController> addCar(Vec3 position = kZero, Quat rotation = kNoRotation) {
    const Handle<SceneObject> root = scene::create("car", position, rotation);
    const Handle<Rigidbody> body = root->add<Rigidbody>();
    body->setMass(1300);
    body->setCentreOfMass({0, 0.45f, 0});
    body->setInertia({2200, 1800, 800});
    // The hull spans heights 0.32 to 1.38 above `position`, so its underside starts clear of a
    // flat road there.
    const Handle<BoxCollider> hull = root->addChild("hull", {0, 0.85f, 0})->add<BoxCollider>();
    hull->setSize({1.8f, 1.06f, 4.2f});
    hull->setRounding(0.3f);
    hull->friction = 0.15f;
    return root->add<CarController>([&](CarController& car) {
        // Each pair is x and z. The two wheels at +Z come first, and -X before +X in each row,
        // which fixes their indexes in `car.wheels`. A hub 0.33 up with a radius of 0.33 puts the
        // bottom of the wheel at the height of `position`.
        for (const Vec2& hub : {Vec2(-0.8, 1.35), Vec2(0.8, 1.35), Vec2(-0.8, -1.35), Vec2(0.8, -1.35)}) {
            const Handle<SceneObject> holder = root->addChild("wheel", {hub.x, 0.33f, hub.y});
            const Handle<WheelCollider> wheel = holder->add<WheelCollider>();
            wheel->radius = 0.33f;
            wheel->suspensionDistance = 0.3f;
            wheel->spring = 21250;
            wheel->damper = 2900;
            wheel->forceDepth = 0.15f;
            car.wheels.push_back({wheel, root->addChild("visual", holder->localPosition())});
        }
    });
}

/// Notes what it is told, and lets a test act on a contact.
class Witness : public Component, public ContactListener, public TriggerListener {
public:
    std::vector<Collision> begun;
    std::vector<Handle<Collider>> entered, left;
    int stays = 0;
    // Does nothing until a test sets it; an empty std::function would throw when called.
    std::function<void()> onTouch = [] {};

    // The contact is noted before `onTouch` runs, so the callback finds it at the back of `begun`.
    // Staying and leaving do not call it.
    void onContactBegin(const Collision& collision) override {
        begun.push_back(collision);
        onTouch();
    }
    void onContactStay(const Collision&) override { ++stays; }
    void onTriggerEnter(Collider& other) override {
        entered.emplace_back(other);
        onTouch();
    }
    void onTriggerExit(Collider& other) override { left.emplace_back(other); }
};

}  // namespace adeda::testing_ground

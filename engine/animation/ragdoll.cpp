/*
 * Gives a figure's bones physics: addLimb() fits one bone with a body, a capsule and a joint to
 * the body above, and leaves it held. setLoose() switches the whole figure between held and
 * falling freely, and launch() gives its bodies one shared velocity.
 */
#include "engine/animation/ragdoll.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"

namespace adeda::ragdoll {
namespace {

// Keeps a heap of thin limbs from rolling and twitching for ever.
constexpr float kDrag = 0.3f, kAngularDrag = 2;

CapsuleCollider::Axis mainAxis(Vec3 reach) {
    const Vec3 size = glm::abs(reach);
    // The capsule lies along a local axis, so the longest component decides: (0.1, -0.4, 0) gives
    // Y.
    if (size.x > std::max(size.y, size.z)) return CapsuleCollider::Axis::X;
    return size.y > size.z ? CapsuleCollider::Axis::Y : CapsuleCollider::Axis::Z;
}

}  // namespace

void addLimb(SceneObject& root, SceneObject& bone, const Limb& limb) {
    // Limbs must be added from the root down, since a joint needs the body above to exist already.
    const Handle<Rigidbody> above = &bone == &root ? nullptr : bone.parent()->getInParents<Rigidbody>();
    bone.add<Rigidbody>([&](Rigidbody& body) {
        body.setMass(limb.mass);
        body.drag = kDrag;
        body.angularDrag = kAngularDrag;
    });
    bone.add<CapsuleCollider>([&](CapsuleCollider& capsule) {
        capsule.setCentre(limb.reach * 0.5f);
        capsule.setAxis(mainAxis(limb.reach));
        capsule.setHeight(length(limb.reach));
        capsule.setRadius(limb.radius);
    });
    // A body found above the root is not part of the figure and is not joined.
    if (above && above->object().isWithin(root)) {
        bone.add<Joint>([&](Joint& joint) {
            joint.connectedBody = above;
            joint.axis = normalized(limb.reach);
            joint.swingLimit = limb.swingLimit;
        });
    }
    setLoose(bone, false);
}

void setLoose(SceneObject& root, bool loose) {
    for (const Handle<Rigidbody> body : root.getAllInChildren<Rigidbody>(Inactive::Include)) {
        body->setKinematic(!loose);
        body->setInterpolated(loose);  // held, it is drawn wherever its parent is
    }
    // This switches all colliders below the root, including any that addLimb() did not add.
    for (const Handle<Collider> collider : root.getAllInChildren<Collider>(Inactive::Include))
        collider->setEnabled(loose);
}

void launch(SceneObject& root, Vec3 velocity) {
    for (const Handle<Rigidbody> body : root.getAllInChildren<Rigidbody>()) body->setVelocity(velocity);
}

}  // namespace adeda::ragdoll

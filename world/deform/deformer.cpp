/*
 * Dents meshes, collision meshes and node objects where contacts hit them, and eases them back on
 * request or after every hit. lateStart must run first: it records the rest shapes, from which
 * both the limit on a dent and the way back are measured. deform turns a contact into a push and
 * wakes the object; onFrame then calls bounce until everything is within a small distance of rest.
 * Meshes and nodes return gradually, while collision meshes are swapped back in one go at the end.
 * The recorded shapes match the public lists by index, so those lists must keep their order and
 * length after lateStart.
 */
#include "world/deform/deformer.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace adeda {
namespace {

Deformer::VertexData restShapeOf(const Ref<Mesh>& mesh) {
    // A missing mesh still yields an entry, an empty one, so that later indices stay in line.
    return {mesh ? mesh->vertices() : std::vector<Vec3>{}};
}

bool isAtOwnWheel(const ContactPoint& contact) {
    return static_cast<bool>(contact.thisCollider.as<WheelCollider>());
}

}  // namespace

void Deformer::lateStart() {
    m_meshData.clear();
    m_colliderData.clear();
    m_permaNodes.clear();
    m_permaNodeAngles.clear();
    // Nulls go before anything is recorded; erasing them later would pair objects with the wrong
    // rest shapes.
    std::erase(DeformMeshes, nullptr);
    std::erase(DeformColliders, nullptr);
    std::erase(DeformNodes, nullptr);

    for (const Handle<MeshRenderer> renderer : DeformMeshes)
        m_meshData.push_back(restShapeOf(renderer->sharedMesh));
    for (const Handle<MeshCollider> collider : DeformColliders)
        m_colliderData.push_back(restShapeOf(collider->mesh()));
    for (const Handle<SceneObject> node : DeformNodes) {
        m_permaNodes.push_back(node->localPosition());
        m_permaNodeAngles.push_back(AnglesToVector(node->localEulerAngles()));
    }
    setInitialTensor = true;
}

Vec3 Deformer::AnglesToVector(Vec3 eulerAngles) {
    for (int axis = 0; axis < 3; ++axis) {
        // Brings 0 to 360 into -180 to 180, so that 350 becomes -10 and a node resting at 0 turns
        // back by 10 degrees instead of 350.
        if (eulerAngles[axis] > 180) eulerAngles[axis] -= 360;
    }
    return eulerAngles;
}

// Hits

void Deformer::deform(const Collision& collision) {
    // Until lateStart has recorded the rest shapes there is nothing to limit a dent against, so
    // earlier hits are dropped.
    if (!setInitialTensor || length(collision.relativeVelocity) < minForce) return;
    m_sleep = false;
    // At the default multiplier of 0.1, a contact at 10 m/s gives a push 0.1 long.
    const Vec3 hit = object().directionToLocal(collision.relativeVelocity) * multiplier * 0.1f;

    for (std::size_t i = 0; i < m_meshData.size(); ++i) {
        const Handle<MeshRenderer> renderer = DeformMeshes[i];
        if (!renderer || !meshIsnearAContact(collision, renderer->object())) continue;
        Mesh& mesh = *renderer->mesh();
        if (!DeformMesh(mesh, m_meshData[i], renderer->object(), collision, hit)) continue;
        if (doRecalculateNormals) mesh.recalculateNormals();
        if (doRecalculateBounds) mesh.recalculateBounds();
    }
    deformColliders(collision, hit);
    deformNodes(collision, hit);
}

bool Deformer::DeformMesh(Mesh& mesh, const VertexData& rest, const SceneObject& space,
                          const Collision& collision, Vec3 hit) {
    std::vector<Vec3> vertices = mesh.vertices();
    // Vertices are matched to their rest positions by index, so a mesh whose count has changed is
    // left alone.
    if (vertices.size() != rest.permaVerts.size()) return false;
    bool changesWereMade = false;
    for (const ContactPoint& contact : collision.contacts) {
        if (meshesIgnoreOwnWheels() && isAtOwnWheel(contact)) continue;
        const Vec3 point = space.pointToLocal(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (!displace(vertices[i], point, hit)) continue;
            // The limit applies after each contact and includes the jitter. Several contacts add
            // up, but a vertex 0.45 m out that is pushed 0.1 m further stops at 0.5 m from rest.
            vertices[i] = limited(vertices[i] + jitter(), rest.permaVerts[i]);
            changesWereMade = true;
        }
    }
    if (changesWereMade) mesh.setVertices(std::move(vertices));
    return changesWereMade;
}

void Deformer::deformColliders(const Collision& collision, Vec3 hit) {
    for (std::size_t i = 0; i < m_colliderData.size(); ++i) {
        const Handle<MeshCollider> collider = DeformColliders[i];
        if (!collider || !collider->mesh() || !meshIsnearAContact(collision, collider->object())) continue;
        // DeformMesh would refuse this mesh as well, but without a word; checking here lets the
        // subclass report it and saves the copy.
        if (collider->mesh()->vertexCount() != countOf(m_colliderData[i].permaVerts)) {
            colliderFailed(*collider, "the collision mesh no longer matches its rest shape");
            continue;
        }
        // The dent goes into a copy, so other holders of the current mesh keep their shape, and
        // the collider is handed a new mesh only if something moved.
        const Ref<Mesh> copy = makeAsset<Mesh>(*collider->mesh());
        if (!DeformMesh(*copy, m_colliderData[i], collider->object(), collision, hit)) continue;
        copy->recalculateBounds();
        replaceColliderMesh(*collider, copy);
    }
}

// A new shape must not shift the body's balance.
void Deformer::replaceColliderMesh(MeshCollider& collider, const Ref<Mesh>& mesh) {
    // Written back before the mesh is swapped, so the value is still the one that belongs to the
    // old shape.
    if (const Handle<Rigidbody> body = get<Rigidbody>()) body->setCentreOfMass(body->centreOfMass());
    collider.setMesh(mesh);
}

void Deformer::deformNodes(const Collision& collision, Vec3 hit) {
    std::vector<bool> m_nodeModified(m_permaNodes.size());
    for (const ContactPoint& contact : collision.contacts) {
        if (isAtOwnWheel(contact)) continue;
        const Vec3 point = object().pointToLocal(contact.point);
        for (std::size_t i = 0; i < m_permaNodes.size(); ++i) {
            // A node moves once per collision, for the first contact that reaches it, whereas a
            // mesh vertex answers to every contact in reach.
            if (m_nodeModified[i] || !DeformNodes[i]) continue;
            m_nodeModified[i] = DeformNode(*DeformNodes[i], m_permaNodes[i], point, hit);
        }
    }
}

bool Deformer::DeformNode(SceneObject& node, Vec3 restPosition, Vec3 point, Vec3 hit) const {
    const float gap = distance(point, object().pointToLocal(node.position()));
    // Runs from 1 at the contact to 0 at deformRadius: with a radius of 1, a gap of 0.25 gives
    // 0.75.
    const float falloff = inverseLerp(deformRadius, 0, gap);
    if (gap < deformRadius)
        node.setLocalPosition(limited(node.localPosition() + hit * falloff + jitter(), restPosition));
    // The two radii are tested separately. At the defaults a node 0.7 m away shifts without
    // turning, and one 0.3 m away does both.
    if (gap < deformNodeRadius) {
        const Vec3 turn = random::shared().onUnitSphere() * falloff * maxNodeRotationStep;
        // The clamp works on each axis of this one turn, not on the angle from rest, so turns from
        // several hits add up. With the default step of 10 it stays below the limit of 14.
        node.setLocalEulerAngles(node.localEulerAngles() +
                                 glm::clamp(turn, -maxNodeRotation, maxNodeRotation));
    }
    return gap < deformRadius || gap < deformNodeRadius;
}

Vec3 Deformer::limited(Vec3 position, Vec3 rest) const {
    return rest + clampLength(position - rest, maxDeform);
}

Vec3 Deformer::jitter() const {
    // Noise has a fixed length and a random direction. At zero no number is drawn from the shared
    // generator.
    return deformNoise == 0 ? kZero : random::shared().onUnitSphere() * deformNoise;
}

// Springing back

void Deformer::DoBounce() {
    // onFrame does nothing while asleep, so the request alone would have no effect.
    m_sleep = false;
    m_doBounce = true;
}

void Deformer::onFrame() {
    if (!m_sleep && (autoBounce || m_doBounce) && bounceBackSpeed > 0)
        bounce(time::delta() * bounceBackSpeed);
}

void Deformer::bounce(float factor) {
    m_sleep = true;
    for (std::size_t i = 0; i < m_meshData.size(); ++i) {
        // The &= does not short-circuit, so every mesh and node still moves after one has reported
        // that it is not settled.
        if (DeformMeshes[i]) m_sleep &= BounceMesh(*DeformMeshes[i]->mesh(), m_meshData[i], factor);
    }
    for (std::size_t i = 0; i < m_permaNodes.size(); ++i) {
        if (DeformNodes[i])
            m_sleep &= BounceNode(*DeformNodes[i], m_permaNodes[i], m_permaNodeAngles[i], factor);
    }
    if (!m_sleep) return;

    m_doBounce = false;
    for (std::size_t i = 0; i < m_permaNodes.size(); ++i) {
        // Removes the small remainder that the sleep cap tolerates, so that nodes do not drift
        // over many hits.
        if (DeformNodes[i]) RestoreNode(*DeformNodes[i], m_permaNodes[i], m_permaNodeAngles[i]);
    }
    RestoreColliders();
}

bool Deformer::BounceMesh(Mesh& mesh, const VertexData& rest, float factor) const {
    // A mesh at rest, or one that cannot be matched, counts as settled; otherwise it would keep
    // the whole object awake.
    if (mesh.vertices().size() != rest.permaVerts.size() || mesh.vertices() == rest.permaVerts) return true;
    std::vector<Vec3> vertices = mesh.vertices();
    bool settled = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 offset = rest.permaVerts[i] - vertices[i];
        vertices[i] += offset * factor;
        // Judged by the offset before this step, so a vertex that has just covered a long way is
        // not settled until the next call.
        settled &= lengthSquared(offset) < square(bounceBackSleepCap);
    }
    mesh.setVertices(std::move(vertices));
    mesh.recalculateNormals();
    mesh.recalculateBounds();
    return settled;
}

bool Deformer::BounceNode(SceneObject& node, Vec3 restPosition, Vec3 restAngles, float factor) const {
    const Vec3 offset = restPosition - node.localPosition();
    const Vec3 angles = AnglesToVector(node.localEulerAngles());
    const Vec3 turn = restAngles - angles;
    node.setLocalPose(node.localPosition() + offset * factor, fromEuler(angles + turn * factor));
    // The same cap serves for both units: by default 0.002 for the offset and 0.004 degrees for
    // the turn.
    return length(offset) < bounceBackSleepCap && length(turn) < 2 * bounceBackSleepCap;
}

void Deformer::RestoreNode(SceneObject& node, Vec3 restPosition, Vec3 restAngles) {
    node.setLocalPose(restPosition, fromEuler(restAngles));
}

void Deformer::RestoreColliders() {
    for (std::size_t i = 0; i < m_colliderData.size(); ++i) {
        const Handle<MeshCollider> collider = DeformColliders[i];
        if (!collider || !collider->mesh()) continue;
        const Ref<Mesh> restored = makeAsset<Mesh>(*collider->mesh());
        restored->setVertices(m_colliderData[i].permaVerts);
        restored->recalculateNormals();
        restored->recalculateBounds();
        replaceColliderMesh(*collider, restored);
    }
}

}  // namespace adeda

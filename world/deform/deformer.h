#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

class Mesh;
class MeshCollider;
class MeshRenderer;

/// Scenery that gives where it is hit: meshes, collision meshes and node objects move away from their rest
/// shape, within a limit, and may spring back. A subclass says how a hit moves the vertices.
class Deformer : public Component, public ContactListener {
public:
    struct VertexData {
        std::vector<Vec3> permaVerts;  ///< the rest shape
    };

    std::vector<Handle<MeshRenderer>> DeformMeshes;
    std::vector<Handle<SceneObject>> DeformNodes;
    std::vector<Handle<MeshCollider>> DeformColliders;

    float minForce = 1;             ///< m/s; slower contacts leave no mark
    float multiplier = 0.1f;        ///< a hit pushes by a tenth of its speed times this
    float deformRadius = 1;         ///< m
    float deformNoise = 0.1f;       ///< m of jitter on all that moves
    float deformNodeRadius = 0.5f;  ///< nodes this near a contact turn as well
    float maxDeform = 0.5f;         ///< m from rest
    float maxNodeRotationStep = 10;
    float maxNodeRotation = 14;  ///< degrees for one hit
    float bounceBackSpeed = 2;   ///< 1/s
    float bounceBackSleepCap = 0.002f;
    bool autoBounce = false;  ///< springs back after every hit
    bool doRecalculateNormals = true;
    bool doRecalculateBounds = true;

    /// Springs back to rest once.
    void DoBounce();
    /// Takes the present shape as the rest shape.
    void lateStart();
    static Vec3 AnglesToVector(Vec3 eulerAngles);

    void storedFields(Fields& f) override {
        f(DeformMeshes, DeformNodes, DeformColliders, minForce, multiplier, deformRadius, deformNoise);
        f(deformNodeRadius, maxDeform, maxNodeRotationStep, maxNodeRotation, bounceBackSpeed,
          bounceBackSleepCap);
        f(autoBounce, doRecalculateNormals, doRecalculateBounds);
    }
    void onFirstFrame() override { lateStart(); }
    void onFrame() override;
    void onContactBegin(const Collision& collision) override { deform(collision); }

protected:
    /// Whether the contact is near enough to look at a mesh on that object at all.
    virtual bool meshIsnearAContact(const Collision& /*collision*/, const SceneObject& /*space*/) const {
        return true;
    }
    /// Whether the meshes ignore contact points at this object's own wheels, as the nodes always do.
    virtual bool meshesIgnoreOwnWheels() const { return true; }
    /// Moves one vertex for a contact at `point`, both in the mesh's space. False when it is out of reach.
    virtual bool displace(Vec3& vertex, Vec3 point, Vec3 hit) const = 0;
    /// A collision mesh that could not be dented; the others still are.
    virtual void colliderFailed(const MeshCollider& /*collider*/, std::string_view /*why*/) const {}

    void deform(const Collision& collision);
    void bounce(float factor);

    bool m_sleep = true;
    bool m_doBounce = false;

private:
    bool DeformMesh(Mesh& mesh, const VertexData& rest, const SceneObject& space, const Collision& collision,
                    Vec3 hit);
    void deformColliders(const Collision& collision, Vec3 hit);
    void deformNodes(const Collision& collision, Vec3 hit);
    bool DeformNode(SceneObject& node, Vec3 restPosition, Vec3 point, Vec3 hit) const;
    bool BounceMesh(Mesh& mesh, const VertexData& rest, float factor) const;
    bool BounceNode(SceneObject& node, Vec3 restPosition, Vec3 restAngles, float factor) const;
    static void RestoreNode(SceneObject& node, Vec3 restPosition, Vec3 restAngles);
    void RestoreColliders();
    void replaceColliderMesh(MeshCollider& collider, const Ref<Mesh>& mesh);
    Vec3 limited(Vec3 position, Vec3 rest) const;
    Vec3 jitter() const;

    bool setInitialTensor = false;  ///< the rest shape is known
    std::vector<VertexData> m_meshData;
    std::vector<VertexData> m_colliderData;
    std::vector<Vec3> m_permaNodes;
    std::vector<Vec3> m_permaNodeAngles;
};

}  // namespace adeda

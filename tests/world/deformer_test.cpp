/*
 * Feeds hand-made collisions to the fence and mud deformers and measures how far the vertices of a
 * flat row have moved. `make` puts the deformer on the renderer, and `moved` subtracts the
 * untouched `rest` mesh from what the renderer shows. Nothing has to collide for real, so the
 * cases can choose speed and contact exactly.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/driving_test.h"
#include "world/deform/fence_damage.h"
#include "world/deform/mud_damage.h"

namespace adeda {
namespace {

class Deformers : public EngineTest {
protected:
    /// A row of vertices along X, a quarter of a metre apart.
    template <class T>
    Handle<T> make(std::vector<Handle<MeshCollider>> colliders = {}) {
        rest->setVertices({{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}});
        renderer->sharedMesh = rest;
        const Handle<T> deformer = renderer->object().add<T>();
        deformer->DeformMeshes = {renderer};
        deformer->DeformColliders = std::move(colliders);
        // Without noise the displacements can be compared with exact numbers.
        deformer->deformNoise = 0;
        runFrames(1);
        return deformer;
    }
    static Collision hitAtOrigin(float speed) {
        return {.relativeVelocity = kForward * speed, .contacts = {ContactPoint{}}};
    }
    // Works because a deformer changes a mesh of its own; edits made to `rest` itself would read
    // as zero here.
    Vec3 moved(int vertex) const {
        return renderer->sharedMesh->vertices()[vertex] - rest->vertices()[vertex];
    }

    Ref<Mesh> rest = makeAsset<Mesh>();
    Handle<MeshRenderer> renderer = spawn<MeshRenderer>();
};

TEST_F(Deformers, AFenceDentsWithinItsLimitAndSpringsBackOnlyWhenAsked) {
    const Handle<FenceDamage> fence = make<FenceDamage>();
    fence->onContactBegin(hitAtOrigin(0.99f));
    EXPECT_EQ(moved(0), kZero);
    fence->onContactBegin(hitAtOrigin(10));
    // The push fades linearly with distance: 0.1 m at the contact, half of that at 0.5 m and
    // nothing at 1 m.
    EXPECT_FLOAT_EQ(moved(0).z, 0.1f);
    EXPECT_FLOAT_EQ(moved(2).z, 0.05f);
    EXPECT_EQ(moved(4), kZero);

    // Twenty harder hits run into the limit of 0.5 m, and the dent is still there after a second
    // left alone.
    for (int hit = 0; hit < 20; ++hit) fence->onContactBegin(hitAtOrigin(30));
    runFor(1);
    EXPECT_FLOAT_EQ(moved(0).z, 0.5f);
    fence->DoTempBounce();
    runFrames(1);
    EXPECT_EQ(moved(0), kZero);

    fence->onContactBegin(hitAtOrigin(30));
    fence->DoBounce();
    runFor(4);
    EXPECT_LT(moved(0).z, 0.002f);
}

TEST_F(Deformers, MudRipplesInARingOnEverySecondLastingContact) {
    const Handle<MudDamage> mud = make<MudDamage>();
    mud->onContactStay(hitAtOrigin(2));
    EXPECT_EQ(moved(0), kZero);
    // The first stay is passed over and the second one ripples: the mud sinks at the contact,
    // rises at 0.25 m and 0.5 m, and is flat at 1 m.
    mud->onContactStay(hitAtOrigin(2));
    const float heights[] = {-0.0618f, 0.1214f, 0.0809f, -0.0155f, 0};
    for (int vertex = 0; vertex < 5; ++vertex) EXPECT_NEAR(moved(vertex).y, heights[vertex], 1e-4);
}

// A fence ignores what touches its own wheels; mud ripples under every contact point, wheels or not.
TEST_F(Deformers, OnlyTheFenceIgnoresContactsAtItsOwnWheels) {
    const Handle<WheelCollider> wheel = renderer->object().add<WheelCollider>();
    const Collision atWheel{.relativeVelocity = kForward * 10.0f,
                            .contacts = {ContactPoint{.thisCollider = wheel}}};

    const Handle<FenceDamage> fence = make<FenceDamage>();
    fence->onContactBegin(atWheel);
    EXPECT_EQ(moved(0), kZero);
    destroyNow(fence);

    // `make` puts `rest` back into the renderer, so with the fence gone the mud starts from the
    // flat row.
    const Handle<MudDamage> mud = make<MudDamage>();
    mud->onContactBegin(atWheel);
    EXPECT_NEAR(moved(0).y, -0.0618f, 1e-4);
}

TEST_F(Deformers, MudGoesOnRipplingPastACollisionMeshThatNoLongerFits) {
    const auto collisionMesh = [&](const char* name) {
        const Handle<MeshCollider> collider = renderer->object().addChild(name)->add<MeshCollider>();
        collider->setMesh(Mesh::quad());
        return collider;
    };
    const Handle<MeshCollider> swapped = collisionMesh("swapped");
    const Handle<MeshCollider> kept = collisionMesh("kept");
    const Handle<MudDamage> mud = make<MudDamage>({swapped, kept});
    swapped->setMesh(Mesh::cube());
    const Ref<Mesh> keptBefore = kept->mesh();
    // Two stays make one ripple, hence one logged error for the swapped mesh. The collider listed
    // after it must still get its new mesh.
    for (int step = 0; step < 2; ++step) mud->onContactStay(hitAtOrigin(2));
    EXPECT_EQ(timesLogged("MudDamage Error: "), 1);
    EXPECT_NE(kept->mesh(), keptBefore);
    EXPECT_NE(moved(0), kZero);
}

}  // namespace
}  // namespace adeda

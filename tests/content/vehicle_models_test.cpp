/*
 * Builds each vehicle model and checks its wheels, its ground clearance and, with rays cast from
 * the driver's eye against the paintwork, the view of the road.
 */
#include "content/vehicles/models/vehicle_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace adeda::content {
namespace {

using VehicleModels = EngineTest;

TEST_F(VehicleModels, StandOnTheirWheelsAndLetTheDriverSeeTheRoad) {
    constexpr float kNearClip = 0.2f;
    for (const auto make :
         {rallyHatchModel, sportBikeModel, muscleCarModel, pickupModel, policeCarModel, convertibleModel,
          policeBikeModel, hotRodModel, monsterTruckModel, chopperModel, flyingCarModel, supercarModel}) {
        const VehicleModel model = make();
        SCOPED_TRACE(model.name);
        for (const WheelModel& wheel : model.wheels) {
            // A wheel's centre lies one radius up, so the wheel touches the ground at height 0;
            // its mesh may differ from that radius by 6%.
            EXPECT_FLOAT_EQ(wheel.piece.position.y, wheel.radius);
            EXPECT_NEAR(wheel.piece.mesh->bounds().extents().y, wheel.radius, wheel.radius * 0.06f);
        }
        const Ref<Mesh> paintwork = model.body.front().mesh;
        EXPECT_GT(paintwork->bounds().min.y, 0.08f) << "ground clearance";

        const Handle<SceneObject> body = scene::create("body");
        body->add<MeshCollider>()->setMesh(paintwork);
        for (const Vec3& spot : {Vec3(0, 0, 30), Vec3(-8, 0, 30), Vec3(3, 0, 60), Vec3(0, 5, 60)}) {
            // The ray starts at the near clip distance, as paintwork closer to the eye than that
            // isn't drawn.
            const Vec3 gaze = normalized(spot - model.eye);
            EXPECT_FALSE(physics::raycast(model.eye + gaze * kNearClip, gaze, 10))
                << spot.x << ' ' << spot.y << ' ' << spot.z;
        }
        // Otherwise the next model's rays could hit this one's collider.
        destroyNow(body);
    }
}

}  // namespace
}  // namespace adeda::content

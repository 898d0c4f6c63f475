// The baked city as a place to drive: no holes, no snags and no way to get lost.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "core/layers.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/carkit/car_controller.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "tools/playtest/session.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

using namespace content;

std::string describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

// Only the stretch between the two points counts, and only colliders in the ground mask. The
// points must differ, since their difference is normalised for the direction.
std::optional<RayHit> castAtScenery(Vec3 from, Vec3 to) {
    return physics::raycast(from, normalized(to - from), distance(from, to), layers::kGroundMask);
}

/// Free play on empty streets.
class City : public testing::Test {
protected:
    // The car and body handles are fetched only once free play is running, because both come from
    // the player's car. Switching off the spawn parent keeps the vehicles under it out of the way
    // of the drives.
    void SetUp() override {
        session.play(
            "tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nuntil inGame == true "
            "10\nwait 1");
        scene::find("vehicle spawn parent")->setActive(false);
        car = Motorcycle_Controller::playerCar();
        body = car->get<Rigidbody>();
    }

    /// As fast as the car goes, or as the tightest bend lets it. Returns what went wrong, or nothing.
    std::string drive(const Polyline& lane) {
        constexpr float kTopSpeed = 45;
        constexpr float kCornering = 16;  // m/s²
        constexpr float kJolt = 1.5f;     // m/s lost in one frame
        float speed = kTopSpeed;
        // Each bend allows v = sqrt(a / curvature), and the tightest one sets the speed for the
        // whole lane. A 25 m radius has curvature 0.04, so sqrt(16 / 0.04) gives 20 m/s. The 1e-4
        // floor avoids dividing by zero on a straight, where the formula gives 400 m/s and the top
        // speed wins instead.
        for (float station = 0; station < lane.length(); station += 3)
            speed =
                std::min(speed, std::sqrt(kCornering / std::max(std::abs(lane.curvatureAt(station)), 1e-4f)));

        const Pose start = lane.poseAt(0);
        session.place(start.position + kUp * 0.05f, start.yaw());
        session.frame();
        body->setVelocity(start.forward * speed);
        for (int frame = 0; frame < 60 * 120; ++frame) {
            const Vec3 position = car->object().position();
            const Polyline::Nearest progress = lane.nearest(onMap(position));
            if (progress.station > lane.length() - 4) return "";
            if (progress.distance > 3) return "left its lane at " + describe(position);
            // The aim runs further ahead with speed: about 11 m at 20 m/s and 19 m at 45 m/s.
            const float aim = progress.station + 4 + speed / 3;
            // Near the end the aim overshoots the lane, so the excess is added along the lane's
            // heading. With 100 m of lane and an aim of 110, the target moves 10 m further on.
            steerAt(lane.pointAt(aim) + lane.poseAt(aim).forward * std::max(aim - lane.length(), 0.0f));
            // Speed is restored before each frame, so the comparison after it shows what that
            // single frame took away. At 45 m/s, a reading below 43.5 is a snag.
            body->setVelocity(normalized(body->velocity()) * speed);
            session.frame();
            if (length(body->velocity()) < speed - kJolt) return "snagged at " + describe(position);
        }
        return "never arrived";
    }

    // Pure pursuit: the arc through the target needs a sideways acceleration of 2v² sin(error) /
    // distance. Dividing by what the car can corner at turns that into a share of full lock,
    // raised by 1.4 and clamped.
    void steerAt(Vec3 point) {
        const Vec3 toPoint = flattened(point - car->object().position());
        const float error = signedAngle(flattened(body->velocity()), toPoint, kUp) * kDegToRad;
        const float pull = lengthSquared(body->velocity()) * 2 * std::sin(error) / length(toPoint);
        const float steering = clamp(1.4f * pull / car->_vControl->corneringAcceleration, -1, 1);
        constexpr float kDeadZone = 0.15f;
        // The stick's range starts at the dead zone, so small corrections are not lost in it: a
        // steering of 0.5 goes out as 0.575.
        input::feed::padAxis(0, input::feed::PadAxis::StickX,
                             sign(steering) * lerp(kDeadZone, 1, std::abs(steering)));
    }

    const CityPlan& plan = cityPlan();
    playtest::Session session;
    Handle<Motorcycle_Controller> car;
    Handle<Rigidbody> body;
};

TEST_F(City, EveryStreetIsDrivenFlatOutBothWays) {
    for (const Street& street : plan.streets) {
        // A quarter of the width from the centre is the middle of one half of the street.
        // Reversing the line puts the same shift on the other half, so each direction has its own
        // lane.
        for (const Polyline& centre : {street.centre, street.centre.reversed()})
            EXPECT_EQ(drive(centre.shifted(street.width / 4)), "") << street.name;
    }
}

TEST_F(City, RoadsAreWholeAndClearFromKerbToKerb) {
    for (const Street& street : plan.streets) {
        // Tracks start 0.3 m inside one edge. An 8 m street gets eight of them, from -3.7 to 3.09.
        for (float offset = 0.3f - street.width / 2; offset < street.width / 2; offset += 0.97f) {
            const Polyline track = street.centre.shifted(offset).resampled(1.3f);
            for (size_t i = 1; i + 1 < track.points().size(); ++i) {
                const Vec3 point = track.points()[i];
                // The ray starts 4.5 m up, so scenery hanging lower than that over the road is hit
                // first and fails the tag check.
                const auto surface = castAtScenery(point + kUp * 4.5f, point - kUp);
                ASSERT_TRUE(surface && surface->collider->object().hasTag("Road"))
                    << street.name << describe(point);
                const float station = street.centre.nearest(onMap(point)).station;
                const bool isInJunction = station < street.firstStation || station > street.lastStation;
                // The last argument is a tolerance, not a height: junctions may differ from the
                // line by a kerb and a centimetre, the rest of the street by 6 cm.
                ASSERT_NEAR(surface->point.y, point.y, isInJunction ? kKerbHeight + 0.01f : 0.06f)
                    << street.name << describe(point);
                ASSERT_FALSE(castAtScenery(point + kUp * 0.2f, track.points()[i + 1] + kUp * 0.2f))
                    << street.name << describe(point);
            }
        }
    }
}

TEST_F(City, ADroppedVehicleEndsOnSolidGround) {
    constexpr float kSea = 150;         // m round the square
    constexpr double kRunToTheSea = 1;  // s: less than any drive from a rescue point to the water
    Random random(7);
    for (int drop = 0; drop < 500; ++drop) {
        const Vec3 sky{random.range(-kSea, kIslandSize + kSea), 200, random.range(-kSea, kIslandSize + kSea)};
        // Where the ray finds no scenery above the water, the drop is measured from sea level.
        const auto below = castAtScenery(sky, flattened(sky) + kUp * kSeaLevel);
        session.place(atHeight(onMap(sky), (below ? below->point.y : kSeaLevel) + 6),
                      random.range(0.0f, 360.0f));
        session.wait(1.5);
        // Low vertical speed alone would also hold at the top of a bounce, so ground must lie
        // close beneath the car as well.
        const auto isSafe = [&] {
            const Vec3 position = car->object().position();
            const bool hasFooting = castAtScenery(position + kUp, position - kUp * 2.5f).has_value();
            return position.y > kSeaLevel && std::abs(body->velocity().y) < 1 && hasFooting;
        };
        EXPECT_TRUE(session.waitUntil(isSafe, 8.5))
            << "dropped at " << describe(sky) << ", now at " << describe(car->object().position());
        session.wait(kRunToTheSea);
    }
    EXPECT_EQ(log::errorCount(), 0);
}

}  // namespace
}  // namespace adeda

/*
 * Plays the game through a scripted session and measures how the city traffic behaves, in free
 * play and during races. The Traffic fixture opens free play and lists the vehicles; tour then
 * carries the player along a loop frame by frame, while watch folds what it sees into running
 * extremes that the tests compare with limits afterwards. The race tests let the bot drive instead
 * and wrap its driver callback, so that measuring happens in the same step as driving. Both lists
 * of vehicles include inactive ones, because traffic is switched on and off while the session
 * runs.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "races/navigation/ai_handler.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tools/playtest/session.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "world/traffic/c_vehicle.h"
#include "world/traffic/simple_traffic_spawner.h"

namespace adeda {
namespace {

// The whole part of points picks the leg and the rest the place on it: 15.5 lies halfway between
// waypoints 15 and 16. The index is not wrapped here, so posForWaypoint has to accept one beyond
// the loop's last waypoint.
Vec3 alongLoop(int group, float points) {
    const int whole = floorToInt(points);
    return lerp(SimpleTrafficSpawner::posForWaypoint(group, whole),
                SimpleTrafficSpawner::posForWaypoint(group, whole + 1), points - static_cast<float>(whole));
}

float distanceFromLoop(int group, Vec3 position) {
    float nearest = INFINITY;
    for (int i = 0; i < SimpleTrafficSpawner::loopMax[group]; ++i) {
        const Vec3 from = SimpleTrafficSpawner::posForWaypoint(group, i);
        const Vec3 leg = SimpleTrafficSpawner::posForWaypoint(group, i + 1) - from;
        // Projects the position onto the leg and clamps the result to the leg's ends: 4 m along
        // and 2 m beside a 10 m leg gives 40 / 100 = 0.4 and a distance of 2 m.
        nearest = std::min(nearest, distance(position, from + leg * clamp01(dot(position - from, leg) /
                                                                            lengthSquared(leg))));
    }
    return nearest;
}

class Traffic : public testing::Test {
protected:
    Traffic() {
        session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1.5");
        vehicles = scene::findComponents<CVehicle>(Inactive::Include);
    }

    static Motorcycle_Controller& player() { return *Motorcycle_Controller::playerCar(); }

    /// Carries the player along a loop, just over the roofs, while keeping an eye on the traffic.
    void tour(int group, float speed, float seconds) {
        // With 10 m between waypoints, 20 m/s moves points on by 2 a second.
        constexpr float kPointSpacing = 10;
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            const float points = time * speed / kPointSpacing;
            const Vec3 heading = alongLoop(group, points + 1) - alongLoop(group, points);
            const Vec3 place = alongLoop(group, points + 0.5f) + kUp * 3.0f;
            // Pose and velocity are both set anew before each frame, so that what physics does to
            // the player in one frame does not add up over the tour.
            player().object().setPose(place, lookRotation(heading));
            player().body->setVelocity(normalized(heading) * speed);
            session.frame();
            // The first second on a loop is not judged. The gap it leaves in lastLook also keeps
            // watch from taking vehicles shown meanwhile for sudden appearances.
            if (time > 1) watch();
        }
    }

    void watch() {
        for (const Handle<CVehicle> vehicle : vehicles) {
            // Vehicles are told apart by name, so two with the same name would share one record.
            Record& record = records[vehicle->name()];
            const bool wasShown = std::exchange(record.shown, vehicle->currentlyEnabled());
            // True only if the vehicle was also looked at in the previous frame: a last look at
            // frame 119 counts at frame 120, one at frame 60 does not.
            const bool watched = std::exchange(record.lastLook, time::frameCount()) == time::frameCount() - 1;
            if (!record.shown || vehicle->parked) {
                record.standing = 0;
                continue;
            }
            const Vec3 position = vehicle->object().position();
            const float gap = distance(position, CamSmoothFollow::self->object().position());
            if (!wasShown && watched) nearestAppearance = std::min(nearestAppearance, gap);
            if (gap < 30) met.insert(vehicle->name());
            furthestOffLane = std::max(furthestOffLane,
                                       distanceFromLoop(vehicle->get<AIHandler>()->currentGroup, position));
            // Adds a frame's 1/60 s while the vehicle is slower than 2 m/s and starts again from
            // zero otherwise, so 240 slow frames in a row make 4 s.
            record.standing = length(vehicle->_body->velocity()) < 2 ? record.standing + 1.0f / 60 : 0;
            longestStop = std::max(longestStop, record.standing);
            // Parked vehicles were skipped above as the one being measured, but they still count
            // here as the other of a pair.
            for (const Handle<CVehicle> other : vehicles) {
                if (other != vehicle && other->currentlyEnabled())
                    closestPair = std::min(closestPair, distance(position, other->object().position()));
            }
        }
    }

    struct Record {
        bool shown = false;
        std::int64_t lastLook = 0;
        float standing = 0;
    };

    playtest::Session session;
    std::vector<Handle<CVehicle>> vehicles;
    std::map<std::string, Record> records;
    std::set<std::string> met;
    // Measured from the camera, not from the player, and infinite until a vehicle is seen to
    // appear.
    float nearestAppearance = INFINITY;
    float furthestOffLane = 0;
    float longestStop = 0;
    float closestPair = INFINITY;  ///< m between the middles of a moving vehicle and any other
};

TEST_F(Traffic, ThereIsEnoughOfItInFourBodies) {
    EXPECT_GE(std::ranges::count_if(vehicles, [](auto vehicle) { return vehicle->parked; }), 60);
    EXPECT_GE(std::ranges::count_if(vehicles, [](auto vehicle) { return !vehicle->parked; }), 40);
    EXPECT_GE(std::ranges::count_if(SimpleTrafficSpawner::loopMax, [](int points) { return points > 1; }), 6);
    // Holds addresses, so a mesh shared by many vehicles counts once.
    std::set<const Mesh*> bodies;
    for (const Handle<CVehicle> vehicle : vehicles) {
        // A mismatch has to end the test, because the loop below uses one index for both lists.
        ASSERT_EQ(vehicle->hiSharedMeshes.size(), vehicle->loSharedMeshes.size()) << vehicle->name();
        for (std::size_t variant = 0; variant < vehicle->hiSharedMeshes.size(); ++variant) {
            EXPECT_NE(vehicle->hiSharedMeshes[variant], vehicle->loSharedMeshes[variant]) << vehicle->name();
            EXPECT_LT(vehicle->loSharedMeshes[variant]->vertexCount(),
                      vehicle->hiSharedMeshes[variant]->vertexCount());
            bodies.insert(vehicle->hiSharedMeshes[variant].get());
        }
    }
    EXPECT_GE(bodies.size(), 4u);
}

// Five minutes on the streets, shared among the loops.
TEST_F(Traffic, OnEveryLoopItIsMetOftenKeepsItsLaneKeepsMovingAndKeepsApart) {
    std::vector<int> loops;
    for (int group = 1; group < countOf(SimpleTrafficSpawner::loopMax); ++group) {
        if (SimpleTrafficSpawner::loopMax[group] > 0) loops.push_back(group);
    }
    ASSERT_FALSE(loops.empty());
    for (const int group : loops) {
        met.clear();
        // These three are judged for each loop; nearestAppearance and closestPair run on through
        // the whole drive and are judged after it.
        furthestOffLane = longestStop = 0;
        tour(group, 20, 300.0f / static_cast<float>(loops.size()));
        EXPECT_GE(met.size(), 3u) << "loop " << group;
        EXPECT_LT(furthestOffLane, 3) << "loop " << group;
        EXPECT_LT(longestStop, 4) << "loop " << group;
    }
    EXPECT_GT(nearestAppearance, 48);
    EXPECT_GT(closestPair, 3);
}

TEST_F(Traffic, ItBrakesForACarInItsLane) {
    constexpr int kLoop = 13;
    const Vec3 block = alongLoop(kLoop, 15.5f);  // 65 m down the road from where a car starts
    const auto isComing = [&](Handle<CVehicle> vehicle) {
        return vehicle->get<AIHandler>()->currentGroup == kLoop &&
               vehicle->get<AIHandler>()->initialWaypoint == 9;
    };
    const Handle<CVehicle> other = *std::ranges::find_if(vehicles, isComing);

    float fastestWhenClose = 0;
    session.driver = [&] {
        // Waypoint 13 lies back towards the coming car, so the player faces it. Placing the player
        // on every call keeps a bump from shifting the block.
        session.place(block, signedAngle(kForward, alongLoop(kLoop, 13) - block, kUp));
        if (distance(other->object().position(), block) < 4.5f)
            fastestWhenClose = std::max(fastestWhenClose, length(other->_body->velocity()));
    };
    // The car must first get up to speed, or one that never set off would pass for one that
    // braked.
    ASSERT_TRUE(session.waitUntil([&] { return length(other->_body->velocity()) > 9; }, 8));
    EXPECT_TRUE(session.waitUntil([&] { return length(other->_body->velocity()) < 1.5f; }, 8));
    // A vehicle that was switched off has not braked, and one that stopped further away did not
    // stop for the block.
    EXPECT_TRUE(other->currentlyEnabled());
    EXPECT_LT(distance(other->object().position(), block), 14);
    EXPECT_LT(fastestWhenClose, 2.5f);
}

}  // namespace
}  // namespace adeda

namespace adeda {
namespace {

// Every race, driven by the bot among the city's traffic, which keeps off its course.
class RaceAmongTraffic : public testing::TestWithParam<int> {};

TEST_P(RaceAmongTraffic, IsFinishedWithNoTrafficInTheWay) {
    playtest::Session session;
    session.play(
        fmt::format("pref raceunlockedx_{0} 1\ntap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\n"
                    "tap vs{0}\ntap btn_play\nbot on",
                    GetParam()));
    const std::vector<Handle<CVehicle>> vehicles = scene::findComponents<CVehicle>(Inactive::Include);
    ASSERT_GE(vehicles.size(), 100u);
    bool inTheWay = false;
    float closest = INFINITY;  // m from a race car to a shown traffic vehicle, while the race runs
    // The script's last command has to have set a driver, since the next statement copies it and
    // calls the copy before measuring.
    ASSERT_TRUE(session.driver);
    session.driver = [&, bot = session.driver] {
        bot();
        const Handle<RaceHandler> race = RaceManager::currentRace;
        if (!race) return;  // the grid's way is only kept clear while the race runs
        for (const Handle<CVehicle> vehicle : vehicles) {
            if (!vehicle->currentlyEnabled()) continue;
            inTheWay |= vehicle->freePlayOnly;
            for (const Handle<Motorcycle_Controller> car : race->spawnedCars) {
                if (car)
                    closest =
                        std::min(closest, distance(car->object().position(), vehicle->object().position()));
            }
        }
    };
    session.play("until menu == moo_eval 600");
    EXPECT_FALSE(inTheWay);
    EXPECT_GT(closest, 4);
    session.play("expect race.cars.0.finished == true\nexpect errors == 0");
}

// Range leaves out its end, so the parameters are 0 to 15.
INSTANTIATE_TEST_SUITE_P(EveryRace, RaceAmongTraffic, testing::Range(0, 16));

}  // namespace
}  // namespace adeda

// The packages of the baked city, fetched by driving, and what they and the odometer unlock.
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/level_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "races/race_handler.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/session.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"
#include "world/zombies/c_zombie.h"

namespace adeda {
namespace {

using Unlock = Motorcycle_Controller::UNLOCKTYPE;

constexpr const char* kIntoFreePlay =
    "tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1.5";
constexpr float kRunUp = 10;       // m
constexpr float kCarHeight = 1;    // m, of a ray that stands for the car's body
constexpr float kAirborne = 2.5f;  // m above the ground: a black star that takes a stunt

// Sessions given the same folder share their saved data, even from two processes.
playtest::Session::Options savingTo(const TemporaryFolder& folder) {
    playtest::Session::Options options;
    options.runtime.dataFolder = folder.path();
    return options;
}

// Inactive packages are included, so the totals do not depend on which are switched on at the
// moment.
std::vector<Handle<CollectyCoin>> packages() {
    return scene::findComponents<CollectyCoin>(Inactive::Include);
}

// The ray starts 3 m above the point, so that a point level with the ground still meets it, and
// reaches 7 m below. If it hits nothing, the point's own height is the answer.
float groundBelow(Vec3 point) {
    const auto hit = physics::raycast(point + kUp * 3.0f, -kUp, 10);
    return hit ? hit->point.y : point.y;
}

bool isUpInTheAir(const CollectyCoin& package) {
    const Vec3 at = package.object().position();
    // A package 2 m up still counts as lying on the ground and is fetched by driving, while one 3
    // m up is left to the stunts.
    return at.y - groundBelow(at) > kAirborne;
}

/// A player who goes out for the packages.
class Fetcher {
public:
    explicit Fetcher(const playtest::Session::Options& options = {}) : session(options) {
        session.play(kIntoFreePlay);
    }

    static Motorcycle_Controller& car() { return *Motorcycle_Controller::playerCar(); }

    // The heading must be level and of length 1, since it is scaled by both the run-up and the
    // speed.
    void driveAt(Vec3 target, Vec3 heading, float speed) {
        const Vec3 start = target - heading * kRunUp;
        // The height is taken from the ground at the start of the run-up, which may lie higher or
        // lower than the target.
        session.place({start.x, groundBelow(start) + 0.3f, start.z}, signedAngle(kForward, heading, kUp));
        car().body->setVelocity(heading * speed);
        CamSmoothFollow::setNewTargetFlag();
    }

    /// From the first side with a clear run-up, at a fair pace.
    bool fetch(CollectyCoin& package) {
        const Vec3 at = package.object().position();
        // Sixteen steps of 22.5 degrees make the full circle. A package that is already collected
        // skips the loop and returns true, and one with all sides blocked returns false.
        for (int side = 0; side < 16 && !package.alreadyCollected; ++side) {
            const Vec3 heading = angleAxis(22.5f * static_cast<float>(side), kUp) * kForward;
            // Looks back from the package along the way the car would come. The 2 m beyond the
            // run-up leave room for the car itself.
            if (physics::raycast(at + kUp * kCarHeight, -heading, kRunUp + 2)) continue;
            driveAt(at, heading, 10);
            session.waitUntil([&] { return package.alreadyCollected; }, 2.5);
        }
        return package.alreadyCollected;
    }

    /// A carrier is run down hard; it drops where it was hit.
    bool knockDown(CollectyCoin& package) {
        for (int attempt = 0; attempt < 4 && !package.alreadyCollected; ++attempt) {
            // Read anew for each attempt, together with its position, because the carrier walks
            // about between them.
            const Handle<CZombie> carrier = package.myZombie;
            if (!carrier) return false;
            const Vec3 at = carrier->object().position();
            const Vec3 heading = angleAxis(90.0f * static_cast<float>(attempt), kUp) * kForward;
            driveAt(at, heading, 18);
            Vec3 hitAt = at;
            session.waitUntil(
                [&] {
                    // Keeps the last place seen before the package counts as collected. The
                    // carrier is tested first because it may be gone by then.
                    if (carrier) hitAt = carrier->object().position();
                    return package.alreadyCollected;
                },
                2.5);
            // A miss goes on to the next attempt, 90 degrees further round. The checks on the fall
            // below apply to a hit alone.
            if (!package.alreadyCollected) continue;
            // Gives the carrier time to fall, so that the distance is measured where it comes to
            // rest.
            session.wait(2);
            const Handle<CZombie> fallen = package.myZombie;
            EXPECT_TRUE(fallen && (fallen->knockingOut || fallen->isKnockedOut)) << package.myName;
            if (fallen) {
                // Heights are flattened out, so the fall itself does not count as distance, only
                // being flung away does.
                EXPECT_LT(distance(flattened(fallen->object().position()), flattened(hitAt)), 1.5f);
            }
        }
        return package.alreadyCollected;
    }

    /// Every package that lies on the ground or rides on a zombie. The black stars in the air are the
    /// stunt park's, which its own runs collect.
    std::vector<std::string> fetchEverything() {
        std::vector<std::string> missed;
        for (const Handle<CollectyCoin> package : packages()) {
            // Skipped packages do not appear among the missed ones, so an empty result speaks for
            // the ground and the zombies alone.
            if (isUpInTheAir(*package)) continue;
            if (!(package->spawnZombie ? knockDown(*package) : fetch(*package)))
                missed.push_back(package->myName);
        }
        return missed;
    }

    playtest::Session session;
};

// Each test is itself a Fetcher, whose default constructor starts a session and enters free play
// before the test body runs.
class CityPackages : public testing::Test, public Fetcher {};

TEST_F(CityPackages, ThereAreAsManyOfEachColourAsTheGoalsNeedAndZombiesCarryBlueAndGreen) {
    std::array<int, CollectyCoin::kGroupCount> counts{};
    for (const Handle<CollectyCoin> package : packages()) {
        // The group is the index into the counts, and at() throws for a group outside the array
        // instead of writing past it.
        ++counts.at(package->myGroup);
        EXPECT_EQ(package->spawnZombie, package->myGroup == 1 || package->myGroup == 3) << package->myName;
        if (package->spawnZombie) {
            EXPECT_TRUE(package->myZombie) << package->myName;
        }
    }
    EXPECT_EQ(counts, (std::array{100, 10, 10, 10, 10}));
}

TEST_F(CityPackages, EachIsReachedByDrivingAndCountsOnce) {
    const std::vector<std::string> missed = fetchEverything();
    EXPECT_TRUE(missed.empty()) << "not reached: " << fmt::format("{}", fmt::join(missed, ", "));

    // Groups 0 to 3 must be complete. Group 4 is checked on its own because some of its stars hang
    // in the air.
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(CollectyCoin::getNumCollectedCoins(group), CollectyCoin::getNumCoins(group, true)) << group;
    // Five black stars lie on the ground; the other five take the stunt park's rides.
    EXPECT_GE(CollectyCoin::getNumCollectedCoins(4), 5);

    const std::vector<Handle<CollectyCoin>> all = packages();
    // A package on a zombie has no fixed place to drive to, so one without a carrier is taken for
    // the second visit.
    const Handle<CollectyCoin> again = *std::ranges::find_if(all, [](auto p) { return !p->spawnZombie; });
    const int before = CollectyCoin::getNumCollectedCoins(again->myGroup);
    driveAt(again->object().position(), kForward, 10);
    session.wait(2.5);
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(again->myGroup), before);
    EXPECT_EQ(log::errorCount(), 0);
}

/// Returns whether every package was reached.
bool fetchEverythingAndQuit(const TemporaryFolder& saves) {
    Fetcher first(savingTo(saves));
    const std::vector<std::string> missed = first.fetchEverything();
    // This runs in a process that ends through _Exit, which need not flush buffered output. Names
    // written to stderr still get out.
    for (const std::string& name : missed) std::fprintf(stderr, "not reached: %s\n", name.c_str());
    return missed.empty();
}

TEST(CityPackagesRestart, WhatWasCollectedStaysCollectedAndUnlocksItsVehicles) {
    // Declared first, so the folder outlives both starts of the game that use it.
    const TemporaryFolder saves;
    // The game's state lives as long as its process, so the first start gets one of its own.
    ASSERT_EXIT(std::_Exit(fetchEverythingAndQuit(saves) ? 0 : 1), testing::ExitedWithCode(0), "");

    // Created after the first process has ended, so all it knows of the packages comes from the
    // saved data.
    const Fetcher second(savingTo(saves));
    std::array<int, CollectyCoin::kGroupCount> collected{};
    for (const Handle<CollectyCoin> package : packages()) {
        EXPECT_TRUE(package->alreadyCollected || isUpInTheAir(*package)) << package->myName;
        // A collected package adds 1 to its group. The restored counters must then agree with the
        // flags of the packages one by one.
        collected.at(package->myGroup) += package->alreadyCollected;
    }
    for (int group = 0; group < CollectyCoin::kGroupCount; ++group)
        EXPECT_EQ(CollectyCoin::getNumCollectedCoins(group), collected.at(group)) << group;

    // Each goal of packages is met by the packages alone; the black stars want a stunt or two as well.
    for (int id = 0; id < countOf(VehicleManager::self->availableVehicles); ++id) {
        const Motorcycle_Controller& vehicle = *VehicleManager::self->availableVehicles[id];
        const Unlock type = vehicle.myUnlockType;
        const bool forPackages = type == Unlock::NOS || type == Unlock::NOSBLUE || type == Unlock::NOSGREEN ||
                                 type == Unlock::NOSRED;
        // Reads as an implication: if the goal asks for packages of these four types, the vehicle
        // must be unlocked. Other vehicles pass.
        EXPECT_TRUE(!forPackages || VehicleManager::isVehicleUnlocked(id)) << id;
        EXPECT_TRUE(type != Unlock::NOSBLACK || vehicle.myUnlockValue <= CollectyCoin::getNumCoins(4, true))
            << id;
    }
}

TEST(CityRaceStars, EveryStarOfEveryRaceMeetsTheStarGoal) {
    playtest::Session session;
    session.play(kIntoFreePlay);
    ASSERT_EQ(LevelManager::sortedRaces.size(), 16u);
    const auto& vehicles = VehicleManager::self->availableVehicles;
    const auto goal = std::ranges::find_if(vehicles, [](auto v) { return v->myUnlockType == Unlock::STARS; });
    ASSERT_NE(goal, vehicles.end());
    const int id = static_cast<int>(goal - vehicles.begin());
    // Checked before any star is stored, so the unlock at the end can only be due to the stars.
    EXPECT_FALSE(VehicleManager::isVehicleUnlocked(id));
    for (const Handle<RaceHandler> race : LevelManager::sortedRaces) {
        for (int star = 0; star < 4; ++star)
            prefs::setInt(fmt::format("race_{}_starx_{}", race->myName, star), 1);
    }
    // The stars were written straight into the preferences, so they have to be counted anew: 16
    // races with 4 stars each give 64.
    EXPECT_EQ(LevelManager::refreshRaceStars(), 64);
    EXPECT_TRUE(VehicleManager::isVehicleUnlocked(id));
}

TEST(CityOdometer, TheLongestDistanceGoalIsMetOnTheRoad) {
    playtest::Session session;
    int longest = 0;
    // The distance is set before free play begins and leaves 49.5 to go to 150000, short enough to
    // drive within the 20 seconds allowed below.
    session.play("pref distance_driven 149950.5\n" + std::string(kIntoFreePlay));
    for (int id = 0; id < countOf(VehicleManager::self->availableVehicles); ++id) {
        const Motorcycle_Controller& vehicle = *VehicleManager::self->availableVehicles[id];
        if (vehicle.myUnlockType == Unlock::DISTANCE) longest = std::max(longest, vehicle.myUnlockValue);
    }
    // Ties the goal to the distance set above. If the longest goal changes, that starting value
    // has to change with it.
    ASSERT_EQ(longest, 150000);
    const auto lastToUnlock = [&] {
        for (int id = 0; id < countOf(VehicleManager::self->availableVehicles); ++id) {
            if (VehicleManager::self->availableVehicles[id]->myUnlockValue == longest) return id;
        }
        // Not reached once the check above has passed, because `longest` was taken from a vehicle
        // in this same list.
        return -1;
    };
    EXPECT_FALSE(VehicleManager::isVehicleUnlocked(lastToUnlock()));
    // The car sets off by itself in free play.
    EXPECT_TRUE(session.waitUntil([&] { return VehicleManager::isVehicleUnlocked(lastToUnlock()); }, 20));
    session.wait(11);  // the odometer is stored every ten seconds
    EXPECT_GE(prefs::getFloat("distance_driven"), 150000);
}

}  // namespace
}  // namespace adeda

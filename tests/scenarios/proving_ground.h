#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/vehicles/catalogue.h"
#include "engine/input/input_feed.h"
#include "tests/support/physics_scenes.h"
#include "tools/playtest/session.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

inline constexpr float kHundredKmh = 100 / 3.6f;
/// Far enough south that, in a race, north is never the wrong way.
inline constexpr Vec3 kStart{600, 200, -1500};

/// The baked game, with an endless level floor high above the city.
class ProvingGround : public testing::Test {
protected:
    void enter(int vehicleId, const std::string& raceButtons = "tap btn_freeplay") {
        session.play(
            fmt::format("tap btn_yes\ntap btn_gotoCars\ntap car{}\ntap btn_selectcar\ntap btn_gotoRaces\ntap "
                        "btn_notutorial\n{}",
                        vehicleId, raceButtons));
        session.play("until inGame == true 10\nwait 2");
        testing_ground::addBlock(kStart - kUp, {8000, 2, 8000});
        ASSERT_TRUE(vehicle().name().starts_with(content::kVehicleTemplates[vehicleId]));
    }

    static Motorcycle_Controller& vehicle() { return *Motorcycle_Controller::playerCar(); }
    static SceneObject& pose() { return vehicle().object(); }
    static Vec3 velocity() { return vehicle().body->velocity(); }
    static float speed() { return vehicle().getForwardSpeed(); }
    static float slipAngle() { return angleBetween(flattened(velocity()), flattened(pose().forward())); }
    static void hold(Key key, bool down = true) { input::feed::key(key, down); }

    void startAt(float metresASecond, float yaw = 0) {
        input::feed::releaseAll();
        session.place(kStart, yaw);
        session.wait(1.2);  // a car slides more in the second after it has landed
        vehicle().endBoost();
        session.place(kStart, yaw);
        vehicle().body->setVelocity(pose().forward() * metresASecond);
    }

    /// Infinite when it does not come to hold.
    float secondsUntil(const std::function<bool()>& holds, float limit) {
        const double start = time::now();
        return session.waitUntil(holds, limit) ? float(time::now() - start) : INFINITY;
    }

    /// The highest reading in that time.
    float peakOf(const std::function<float()>& reading, float seconds) {
        float peak = -INFINITY;
        session.waitUntil([&] { return peak = std::max(peak, reading()), false; }, seconds);
        return peak;
    }

    playtest::Session session;
};

}  // namespace adeda

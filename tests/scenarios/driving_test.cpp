// Every vehicle of the garage, driven with the player's controls on a proving ground above the city. Each
// case prints its figures; docs/handling.md keeps the table.
#include "engine/base/log.h"
#include "races/race_manager.h"
#include "tests/scenarios/proving_ground.h"
#include "vehicles/car_main.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

// Drives the garage's vehicles through timed manoeuvres and holds the measured figures to limits.
// A measurement usually begins with startAt, which sets the speed, then holds keys while the
// session runs and reads speed, slip or tilt. Keys may stay held when a helper returns, and some
// checks depend on that, so the order of steps matters. The parameterised tests take an index into
// kVehicleTemplates; the plain ones have no parameter and must not call GetParam.
class Driving : public ProvingGround, public testing::WithParamInterface<int> {
protected:
    // Radius is speed over turning rate. The sum of the two velocities is twice their mean, and
    // the turn took half a second, hence the 4. Turning 30 degrees at a steady 20 m/s gives about
    // 18.5 m. The call itself uses up half a second of play.
    float turnRadius() {
        const Vec3 before = velocity();
        session.wait(0.5);
        return length(before + velocity()) / 4 / (angleBetween(before, velocity()) * kDegToRad);
    }

    // Seconds to 100 km/h, top speed in m/s, and turning radius in metres as scaled to 30 m/s.
    struct Pace {
        float toHundred, top, radius;
    };
    // The top speed run carries on from the sprint without a restart. At equal grip the radius
    // grows with the square of speed, so it is scaled to 30 m/s to compare vehicles: 40 m measured
    // at 25 m/s counts as 57.6 m. The right key is still held on return.
    Pace measurePace() {
        Pace pace;
        startAt(0);
        pace.toHundred = secondsUntil([] { return speed() >= kHundredKmh; }, 10);
        pace.top = peakOf(speed, 30);
        startAt(30);
        hold(Key::Right);
        session.wait(1.5);
        pace.radius = turnRadius() * square(30 / length(velocity()));
        return pace;
    }

    float boostedSpeed(float from) {
        startAt(from);
        // The reader acts as well as reads: each sample refills the tank and fires the boost, so
        // fuel does not limit the peak.
        const auto boostAndRead = [] {
            vehicle().setBoostFuel(1);
            vehicle().useNos(false, false, false, false, false);
            return length(velocity());
        };
        return peakOf(boostAndRead, 12);
    }

    // The vehicle gathers speed from 20 m/s itself, and braking starts once it passes 100 km/h.
    // Down stays held on return, which the reverse check relies on.
    float stoppingDistance() {
        startAt(20);
        session.waitUntil([] { return speed() >= kHundredKmh; }, 10);
        const Vec3 from = pose().position();
        hold(Key::Down);
        session.waitUntil([] { return speed() < 0.3f; }, 10);
        return distance(from, pose().position());
    }

    /// The furthest that it tips or slides, whichever is more, in degrees.
    float slalom(float from) {
        startAt(from);
        float worst = 0;
        for (const float seconds : {0.3f, 0.3f, 0.6f, 0.6f, 1.0f, 1.0f, 2.0f, 2.0f}) {
            // Each step swaps the two keys by looking at whether Left is down, so exactly one is
            // held. The paired times give each side equal turns, 7.8 s in all.
            const bool left = !input::keyHeld(Key::Left);
            hold(Key::Left, left);
            hold(Key::Right, !left);
            worst = std::max(
                worst, peakOf([] { return std::max(angleBetween(pose().up(), kUp), slipAngle()); }, seconds));
        }
        return worst;
    }
};

TEST_P(Driving, MeetsItsFigures) {
    enter(GetParam());
    vehicle().foldWings();
    const Pace pace = measurePace();
    EXPECT_GE(pace.toHundred, 3);
    EXPECT_LE(pace.toHundred, 7);
    EXPECT_LT(pace.radius, 48);
    // The right turn of measurePace is still going on here, so this must come before the next
    // startAt. A value of -0.4 is a lean of about 24 degrees.
    if (vehicle().isBike) {
        EXPECT_LT(pose().right().y, -0.4) << "leans into a turn to the right";
    }

    const float boosted = boostedSpeed(pace.top);
    EXPECT_GT(boosted, pace.top + 2);
    EXPECT_LT(boosted, 50);

    const float stop = stoppingDistance();
    EXPECT_LT(stop, 45);
    session.wait(3);
    // Down has been held since the stop, so the vehicle is now backing and its speed is negative.
    const float reverse = -speed();
    EXPECT_GT(reverse, 2);

    const float tip = slalom(pace.top);
    // A bike leans to corner, and that lean counts as tip, hence its wider limit.
    EXPECT_LT(tip, vehicle().isBike ? 50 : 15);

    startAt(0);
    session.place(kStart + kUp * 2.0f, 0);
    // Despite the name, this is the largest tilt in degrees after falling from 2 m.
    const float drop = peakOf([] { return angleBetween(pose().up(), kUp); }, 3);
    EXPECT_LT(drop, 12);
    EXPECT_TRUE(vehicle().isAllGrounded());
    EXPECT_EQ(log::errorCount(), 0);
    fmt::print("| {} | {:.1f} | {:.1f} | {:.1f} | {:.0f} | {:.1f} | {:.0f} | {:.0f} | {:.0f} |\n",
               content::kVehicleTemplates[GetParam()], pace.toHundred, pace.top, boosted, stop, reverse,
               pace.radius, tip, drop);
}

TEST_P(Driving, AnswersEveryKindOfControl) {
    struct Control {
        const char* name;
        bool tiltSteering;
        const char* steerRight;
        const char* letGo;
    };
    constexpr Control kSteering[] = {{"touch", false, "press hud_right", "release hud_right"},
                                     {"keys", false, "key down D", "key up D"},
                                     {"stick", false, "stick 0.8", "stick 0"},
                                     {"tilt", true, "tilt 0.4 -0.6 -0.7", "tilt 0 -0.7 -0.7"},
                                     {"keys beside tilt", true, "key down Right", "key up Right"},
                                     {"stick beside tilt", true, "stick 0.8", "stick 0"}};
    enter(GetParam());
    for (const Control& control : kSteering) {
        // The flag is static and the last row sets it, so the brake and boost loops below run with
        // tilt steering on.
        CarMain::accelerometerControls = control.tiltSteering;
        startAt(15);
        session.play(fmt::format("{}\nwait 1", control.steerRight));
        EXPECT_GT(signedAngle(kForward, velocity(), kUp), 15) << control.name;
        session.play(control.letGo);
    }
    for (const char* brake : {"key down S", "pad down 0", "press hud_backward"}) {
        startAt(15);
        session.play(fmt::format("{}\nwait 1", brake));
        // Falling from 15 to 7 m/s within a second takes more than 8 m/s² of braking.
        EXPECT_LT(speed(), 7) << brake;
    }
    // A boost paid with fuel, and the pad's free one that a boost pad gives too.
    struct Boost {
        const char* press;
        int level;
    };
    constexpr Boost kBoosts[] = {{"key down \"Left Shift\"\nkey up \"Left Shift\"", 2},
                                 {"tap hud_nos", 2},
                                 {"pad down 1\npad up 1", 2},
                                 {"pad down 2\npad up 2", 1}};
    for (const Boost& boost : kBoosts) {
        startAt(15);
        vehicle().setBoostFuel(1);
        session.play(fmt::format("{}\nwait 0.2", boost.press));
        EXPECT_EQ(vehicle().boostLevel, boost.level) << boost.press;
    }
}

TEST_P(Driving, StandsOnTheGridAndDriftsInARace) {
    enter(GetParam(), "tap vs0\ntap btn_play");
    const Vec3 grid = pose().position();
    session.wait(2);
    // The standing checks mean something only while the race has yet to start.
    ASSERT_FALSE(RaceManager::midRace());
    EXPECT_LT(distance(grid, pose().position()), 0.1);
    EXPECT_GT(pose().up().y, 0.995);
    if (vehicle().isBike) return;

    session.play("until race.playing == true 10\nwait 1");
    startAt(36, -50);
    hold(Key::Right);
    session.wait(0.2);
    // A short dab of the brake in mid-turn starts the slide.
    session.play("key down Down\nwait 0.15\nkey up Down");
    ASSERT_LT(secondsUntil([] { return slipAngle() > 15; }, 2), 0.8);
    // Here a timeout is the pass: INFINITY says that the drift did not lapse for two seconds.
    EXPECT_EQ(secondsUntil([] { return !vehicle().drifting || slipAngle() < 15; }, 2), INFINITY);
    // These run from left to right, so the kept speed is read after the half second that
    // turnRadius takes.
    const float angle = slipAngle(), radius = turnRadius(), kept = length(velocity());
    EXPECT_LT(angle, 40);
    hold(Key::Right, false);
    const float recovery = secondsUntil([] { return !vehicle().drifting && slipAngle() < 3; }, 3);
    EXPECT_LT(recovery, 1.2);
    fmt::print("| {} | {:.0f} | {:.0f} | {:.0f} | {:.1f} |\n", content::kVehicleTemplates[GetParam()], angle,
               radius, kept, recovery);
}

INSTANTIATE_TEST_SUITE_P(Garage, Driving, testing::Range(0, int(content::kVehicleTemplates.size())),
                         [](const auto& info) { return content::kVehicleTemplates[info.param]; });

TEST_F(Driving, TheFlyingCarTakesOffTurnsAndLands) {
    enter(10);
    const auto height = [] { return pose().position().y - kStart.y; };
    startAt(0);
    const float takeOff = secondsUntil([&] { return height() > 15; }, 30);
    EXPECT_LT(takeOff, 14);
    const float cruise = speed(), climb = velocity().y;

    hold(Key::Right);
    // Flattening leaves the climb out, so only the change of heading counts.
    const float turn =
        secondsUntil([] { return signedAngle(kForward, flattened(velocity()), kUp) > 90; }, 10);
    EXPECT_LT(turn, 4);
    hold(Key::Right, false);

    const float from = height();
    hold(Key::Down);
    const float landing = secondsUntil([] { return speed() < 1; }, 40);
    EXPECT_LT(landing, 15);
    EXPECT_TRUE(vehicle().isAllGrounded());
    fmt::print(
        "15 m up after {:.1f} s, at {:.0f} m/s and climbing {:.1f}; a right angle in {:.1f} s; from {:.0f} m "
        "to "
        "a stop in {:.1f} s\n",
        takeOff, cruise, climb, turn, from, landing);
}

// Of two vehicles, the one whose bar is clearly longer is the better at it.
TEST_F(Driving, TheGaragesBarsTellTheTruth) {
    enter(0);
    std::vector<std::pair<Vec3, Vec3>> shownAndMeasured;
    for (const Handle<Motorcycle_Controller> model : VehicleManager::self->availableVehicles) {
        // The old vehicle goes before the next is spawned, so the helpers measure the new one.
        destroyNow(pose());
        VehicleManager::spawnAndEnableCar(model, true)->get<Motorcycle_Controller>()->foldWings();
        session.wait(0.1);
        const Pace pace = measurePace();
        // Time and radius are negated so that a larger number is better in all three, as with the
        // bars.
        shownAndMeasured.emplace_back(
            Vec3(model->_garageSliderSpeed, model->_garageSliderAccel, model->_garageSliderTraction),
            Vec3(pace.top, -pace.toHundred, -pace.radius));
    }
    for (const auto& one : shownAndMeasured) {
        for (const auto& other : shownAndMeasured) {
            for (int bar = 0; bar < 3; ++bar) {
                // Bars less than 0.1 apart prove nothing: 0.75 against 0.7 is skipped, 0.9 against
                // 0.7 is checked. This also skips a vehicle paired with itself.
                if (one.first[bar] < other.first[bar] + 0.1f) continue;
                EXPECT_GT(one.second[bar], other.second[bar]) << "bar " << bar;
            }
        }
    }
}

}  // namespace
}  // namespace adeda

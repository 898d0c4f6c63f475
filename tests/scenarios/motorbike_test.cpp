/*
 * Rides bikes on the flat proving ground and checks their riding, stunts, nitro, resets and HUD
 * controls. SetUp picks a vehicle and enters free play through the menus, and tests that need a
 * known speed then call startAt. Input goes in as session scripts, HUD presses or direct calls,
 * while results are read from the live bike, the skid marks and the HUD's static list. Readings
 * over time come from session.driver or from the helpers that wait on a condition.
 */
#include <algorithm>

#include "core/state_manager.h"
#include "missions/stunts/simple_bonus_handler.h"
#include "tests/scenarios/proving_ground.h"
#include "ui/hud/mobile_hud_handler.h"
#include "vehicles/bike/bike_animation.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/car_main.h"
#include "vehicles/effects/skidmarks.h"

namespace adeda {
namespace {

class Motorbike : public ProvingGround {
protected:
    void SetUp() override { enter(1); }
    static BikeControl& bike() { return *BikeControl::Instance; }

    /// How many flips are counted while the bike is turned through these angles about one of its axes.
    static float flipsCounted(Vec3 axis, std::initializer_list<int> stops, int resetAt = -1) {
        // Held by reference, so it follows what checkStunts adds to the label. Subtracting the
        // earlier value leaves out flips counted before this call.
        float& counter = SimpleBonusHandler::Instance->labels.at(SimpleBonusHandler::kFlipLabel).currentValue;
        const float before = counter;
        int angle = 0;
        for (const int stop : stops) {
            // Stops must be multiples of 4, or the angle steps past them and the loop never ends.
            // A stop is itself posed only when another leg follows: {360} poses 0 to 356 in 90
            // steps, {200, 0} goes up to 196, then from 200 down to 4.
            for (; angle != stop; angle += stop > angle ? 4 : -4) {
                pose().setRotation(angleAxis(float(angle), axis));
                // True for a single step, the one at resetAt, which must also be a multiple of 4.
                // The default of -1 never matches.
                mobileHUD_handler::pendingRestore = angle == resetAt;
                bike().checkStunts();
            }
        }
        return counter - before;
    }
};

// Only the chopper's rider can be thrown, and then every rider can.
class ThrownRider : public ProvingGround {
protected:
    void SetUp() override { enter(9); }
};

TEST_F(ThrownRider, LeavesABikeWithNoThrottleThatRunsDown) {
    startAt(25);
    // Something at the height of his chest, gone before the bike reaches it.
    const Handle<SceneObject> probe = pose().findDescendant("crash_probe");
    ASSERT_TRUE(probe);
    // The bar's centre is 1.6 m ahead, which 25 m/s covers in 0.064 s, inside the 0.1 s allowed
    // for the crash below.
    const Handle<SceneObject> bar =
        testing_ground::addBlock(probe->position() + pose().forward() * 1.6f, {2, 0.2f, 0.2f})->object();
    ASSERT_TRUE(session.waitUntil([] { return BikeControl::Instance->crash; }, 0.1));
    destroyNow(bar);
    const float thrownAt = BikeControl::Instance->speed;
    session.wait(2.5);
    // The crash must still hold after the 2.5 s, so that the lower speed is that of the riderless
    // bike. Thrown at 90 km/h, it must be below 63.
    EXPECT_TRUE(BikeControl::Instance->crash);
    EXPECT_LT(BikeControl::Instance->speed, thrownAt * 0.7f) << "km/h";
}

TEST_F(Motorbike, GoesUpThroughItsGearsBrakesIntoReverseAndComesBack) {
    startAt(0);
    std::vector<int> gears;
    session.driver = [&] {
        // Adds a gear only when it differs from the last one, so the list holds shifts and not
        // frames.
        if (gears.empty() || gears.back() != bike().currentGear) gears.push_back(bike().currentGear);
    };
    session.waitUntil([] { return bike().currentGear == 1; }, 2);
    // Drops whatever was recorded while the bike was settling into first. The next driver call
    // then stores the current gear, which makes 1 the head of the expected list.
    gears.clear();
    session.play("wait 15\nkey down S\nwait 7");
    // Speed is in m/s and negative backwards: 10 km/h in reverse is about -2.78.
    EXPECT_NEAR(speed(), -10 / 3.6, 0.3);
    session.play("key up S\nwait 1");
    EXPECT_GT(speed(), 1);
    EXPECT_EQ(gears, (std::vector{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1}));
}

TEST_F(Motorbike, StandsStillAndUprightOnASlopeWithItsThrottleShut) {
    bike().raceMode = false;
    const Quat slope = fromEuler(-8, 30, 0);
    // The block is 2 m thick, so moving its centre 1 m down along its own up axis puts the top
    // face through the point 20 m above kStart, whatever the tilt.
    testing_ground::addBlock(kStart + kUp * 20.0f - slope * kUp, {50, 2, 50}, slope);
    session.place(kStart + kUp * 20.2f, 30);
    session.wait(4);
    const Vec3 rest = pose().position();
    session.wait(30);
    EXPECT_LT(distance(rest, pose().position()), 0.02);
    // Bike and slab share a yaw of 30 degrees, so the slope runs along the bike and its right axis
    // is level only when it does not lean.
    EXPECT_NEAR(pose().right().y, 0, 0.01);
}

TEST_F(Motorbike, StaysUpWhileAMenuHoldsTheWorld) {
    session.play("mission 3\nwait 10");
    ASSERT_FALSE(StateManager::shouldThingsTick());
    // Covers each bike in the scene, not just the player's; 0.99 allows a tilt of about 8 degrees.
    for (const auto rider : scene::findComponents<BikeControl>()) EXPECT_GT(rider->object().up().y, 0.99);
}

// A strip that the rear wheel left behind is not joined to the next one, however far the bike rode between.
TEST_F(Motorbike, ASkidLaterOnStartsAStripOfItsOwn) {
    ASSERT_TRUE(bike().m_skidmarks);
    const Skidmarks& marks = *bike().m_skidmarks;
    const auto longestLink = [&marks] {
        float longest = 0;
        // The marks form a ring: numMarks keeps growing while a mark's slot is its index modulo
        // maxMarks, so the smaller of the two is the number of slots in use.
        for (int slot = 0; slot < std::min(marks.numMarks, marks.maxMarks); ++slot) {
            const Skidmarks::markSection& mark = marks.skidmarks[slot];
            // Skips strip starts and links whose earlier mark may have been overwritten. With 100
            // slots and numMarks at 130, links to index 30 or lower are left out.
            if (mark.lastIndex == Skidmarks::kNewStrip || mark.lastIndex <= marks.numMarks - marks.maxMarks)
                continue;
            const Vec3 last = marks.skidmarks[mark.lastIndex % marks.maxMarks].pos;
            longest = std::max(longest, distance(flattened(mark.pos), flattened(last)));
        }
        return longest;
    };
    startAt(25);
    const int before = marks.numMarks;
    session.play("key down Space\nkey down Left\nwait 1.5\nkey up Left\nkey up Space\nwait 3");
    // Without marks from the first skid there would be nothing to join, and the final check would
    // prove nothing.
    ASSERT_GT(marks.numMarks, before) << "no skid";
    EXPECT_TRUE(vehicle().isGrounded());
    EXPECT_EQ(bike().lastSkidIndex, Skidmarks::kNewStrip);
    session.play("key down Space\nkey down Right\nwait 1.5\nkey up Right\nkey up Space");
    // Joined strips would show up as one link about as long as the ride between the skids.
    EXPECT_LT(longestLink(), 2);
}

// A boost fills the reserve as it starts, so only the nitro held down on its own can empty it.
TEST_F(Motorbike, AnEmptiedNitroReserveMustRefillBeforeItBurnsAgain) {
    startAt(20);
    bike().PressNitroBtn();
    // Comes to about 3.33 s. If the reserve never empties, secondsUntil returns infinity and the
    // check fails.
    EXPECT_NEAR(secondsUntil([] { return bike().powerShift == 0; }, 6), 100 / 0.6 * 0.02, 0.25);
    // The button is never let go, so the reserve climbs until burning resumes, and its peak marks
    // that threshold.
    EXPECT_NEAR(peakOf([] { return bike().powerShift; }, 5), 20, 0.5);
}

// A second press during a boost, or a boost soon after another, must not find the reserve spent.
TEST_F(Motorbike, EveryBoostPushesForItsWholeLength) {
    startAt(20);
    vehicle().setBoostFuel(1);
    int boosted = 0, unpushed = 0;
    session.driver = [&] {
        if (!bike().shift || vehicle().boostTime() <= 0) return;
        ++boosted;
        // The midpoint between the two torques tells them apart: a frame whose curTorque lies
        // below it had no push.
        const float pushed = (bike().getCurTorque(true) + bike().getCurTorque(false)) / 2;
        if (bike().curTorque < pushed) ++unpushed;
    };
    const auto press = [] { vehicle().useNos(false, false, false, false, false); };
    press();
    session.wait(2.5);
    press();
    session.wait(3.5);
    press();
    session.wait(3);
    // Asks for at least 405 boosted frames, since zero unpushed frames would mean little if hardly
    // any had been counted.
    EXPECT_GT(boosted, 7.5 * 60 * 0.9) << "frames";
    EXPECT_EQ(unpushed, 0) << "frames of " << boosted;
}

TEST_F(Motorbike, RepeatedResetsTryEverStrongerMeans) {
    const Vec3 here = kStart + kUp * 50.0f, lifted = here + Vec3(0.5f, 1.6f, 0.5f);
    // The pose expected after each reset in turn, so the order of rows matters. The first lifts
    // and rights the bike, the next two leave it as it lay, the fourth clears its rotation, the
    // fifth takes it to startPos, and the sixth begins again.
    const std::pair<Vec3, Vec3> positionAndAngles[] = {{lifted, {0, 90, 0}},     {here, {0, 90, 60}},
                                                       {here, {0, 90, 60}},      {here, kZero},
                                                       {bike().startPos, kZero}, {lifted, {0, 90, 0}}};
    for (const auto& [position, angles] : positionAndAngles) {
        session.wait(0.5);
        // Undoes the last reset and the fall during the wait, so each reset starts from the same
        // leaning pose.
        pose().setPose(here, fromEuler(0, 90, 60));
        bike().Reload();
        EXPECT_LT(distance(pose().position(), position), 1e-3);
        EXPECT_LT(angleBetween(pose().rotation(), fromEuler(angles)), 0.2);
    }
}

TEST_F(Motorbike, CountsWholeFlipsAndRollsOnly) {
    session.place(kStart + kUp * 500.0f, 0);
    session.wait(12);  // the labels are free again, and the bike is down
    // Keeps the bike in the air for the counts below; flipsCounted lets no game time pass, so it
    // does not land between them.
    session.place(kStart + kUp * 5.0f, 0);
    session.wait(0.1);
    EXPECT_EQ(flipsCounted(kRight, {360}), 1) << "front flip";
    EXPECT_EQ(flipsCounted(kRight, {-360}), 1) << "back flip";
    EXPECT_EQ(flipsCounted(kForward, {360}), 1) << "roll";
    EXPECT_EQ(flipsCounted(kForward, {200, 0}), 0) << "over and back";
    // The reset comes at 180 degrees, and the 176 posed after it are too few for a flip.
    EXPECT_EQ(flipsCounted(kForward, {360}, 180), 0) << "reset half way";
}

// The steering is chosen in the garage's settings, so the HUD takes it up when it is shown again.
TEST_F(Motorbike, TheHudShowsTheControlsOfTheSteeringChosenAndLetsGoOfThemWhenShownAgain) {
    const auto shown = [](std::string_view name) {
        const auto& controls = mobileHUD_handler::currentList;
        const auto control = std::ranges::find(controls, name, [](auto hud) { return hud->object().name(); });
        return control != controls.end() && (*control)->object().activeSelf();
    };
    // Touch steering comes last because the press of hud_right below needs that control on show.
    for (const bool tilting : {true, false}) {
        CarMain::accelerometerControls = tilting;
        mobileHUD_handler::refresh();
        for (const char* touchOnly : {"hud_left", "hud_right", "hud_handbrake"})
            EXPECT_EQ(shown(touchOnly), !tilting) << touchOnly;
        EXPECT_EQ(shown("hud_handbrake_tilt"), tilting);
        EXPECT_TRUE(shown("hud_backward") && shown("hud_nos")) << "the large ones stay";
    }
    session.press("hud_right");
    EXPECT_TRUE(bike().isRightDown());
    mobileHUD_handler::refresh();
    EXPECT_FALSE(bike().isRightDown());
}

// The finger was lifted while the HUD was hidden under it, so its control never heard of it.
TEST_F(Motorbike, LetsGoOfTheBrakeWhoseReleaseWasLost) {
    startAt(10);
    session.press("hud_backward");
    ASSERT_TRUE(bike().isBackwardDown());
    const auto& controls = mobileHUD_handler::currentList;
    const auto brake =
        std::ranges::find(controls, "hud_backward", [](auto hud) { return hud->object().name(); });
    ASSERT_NE(brake, controls.end());
    const Handle<SceneObject> panel = (*brake)->object().parent();
    panel->setActive(false);
    session.release("hud_backward");
    panel->setActive(true);
    session.wait(1.5);
    EXPECT_FALSE(bike().isBackwardDown());
    // Faster than the 10 m/s it started with, so the bike is really pulling again and not just
    // reporting the brake as released.
    EXPECT_GT(speed(), 10);
}

TEST_F(Motorbike, TheGaragesPreviewIsNotThePlayersBike) {
    const Handle<BikeControl> ridden = BikeControl::Instance;
    EXPECT_TRUE(ridden == vehicle()._bikeControl);
    session.play("key down P\nkey up P\ntap hud_exit\ntap btn_back\nuntil inGarage == true 5\nwait 2");
    // An empty Instance is accepted as well; what must not happen is that the preview's own
    // BikeControl takes the place of the ridden one.
    EXPECT_TRUE(!BikeControl::Instance || BikeControl::Instance == ridden);
}

}  // namespace
}  // namespace adeda

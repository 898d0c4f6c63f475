/*
 * Feeds made-up finger, key and pad events to the input system and checks what a game reads after
 * the next frame begins.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"

namespace adeda::input {
namespace {

void nextFrame() {
    feed::beginFrame(1.0f / 60);
}

TEST(Input, ATapWithinOneFrameIsStillSeenToBeginAndEnd) {
    feed::fingerDown(1, {10, 10});
    feed::fingerDown(2, {50, 50});
    // Down and up arrive in the same frame, yet the end is held back: Began shows first, Ended a
    // frame later, and then the finger is gone.
    feed::fingerUp(1);
    feed::key(Key::Escape, true);
    feed::key(Key::Escape, false);
    nextFrame();
    ASSERT_EQ(fingers().size(), 2u);
    EXPECT_EQ(fingers()[0].phase, Finger::Phase::Began);
    EXPECT_TRUE(keyWentDown(Key::Escape));
    nextFrame();
    EXPECT_EQ(fingers()[0].phase, Finger::Phase::Ended);
    EXPECT_EQ(fingers()[1].phase, Finger::Phase::Held);
    EXPECT_TRUE(keyWentUp(Key::Escape));
    nextFrame();
    EXPECT_EQ(fingers().size(), 1u);
}

TEST(Input, PadsAnswerToTheirNamesAndLetGoWithTheFocus) {
    feed::padButton(2, 1, true);
    feed::padAxis(2, feed::PadAxis::StickX, -1);
    feed::padAxis(0, feed::PadAxis::StickX, 0.1f);
    nextFrame();
    // Pad 2 answers to "joystick 3", as pad names count from one while the feed counts from zero;
    // a name without a pad number finds it too.
    EXPECT_TRUE(buttonWentDown("joystick 3 button 1"));
    EXPECT_TRUE(buttonHeld("joystick button 1"));
    EXPECT_FALSE(buttonHeld("joystick 1 button 1"));
    EXPECT_EQ(rawAxis("Horizontal"), -1);
    EXPECT_EQ(acceleration().x, -1);
    feed::releaseAll();
    nextFrame();
    EXPECT_TRUE(buttonWentUp("joystick 3 button 1"));
    EXPECT_EQ(rawAxis("Horizontal"), 0);
}

}  // namespace
}  // namespace adeda::input

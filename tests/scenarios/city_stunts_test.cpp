// Stunts in the baked city, by a car that chains them into combos.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/uikit/label.h"
#include "missions/stunts/combo_handler.h"
#include "tools/playtest/session.h"

namespace adeda {
namespace {

constexpr int kComboCar = 2;

TEST(CityStunts, AComboBuildsOverTheBigJumpAndEndsWhenNothingFollows) {
    playtest::Session session;
    session.play(
        fmt::format("pref cached_vehicle_id {}\ntap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\n"
                    "tap btn_freeplay\nwait 1.5",
                    kComboCar));
    const Handle<Combo_Handler> combo = Combo_Handler::Instance;
    ASSERT_TRUE(combo && combo->bonusText);
    const auto banner = [&] { return combo->bonusText->text(); };

    session.play("place 1025 0.2 130 0\nuntil player.position.1 > 8 8");
    EXPECT_TRUE(session.waitUntil([&] { return text::contains(banner(), "Jump "); }, 2)) << banner();
    EXPECT_TRUE(combo->isComboRunning());
    // Air time on the big jump earns a boost, which joins the chain after the landing.
    ASSERT_TRUE(session.waitUntil([&] { return text::contains(banner(), "Boost x 1"); }, 6)) << banner();
    EXPECT_TRUE(text::contains(banner(), "Jump ")) << "the jump stays in the chain";
    EXPECT_GE(combo->runningStuntScore, 100);

    EXPECT_TRUE(session.waitUntil([&] { return !combo->isComboRunning(); }, 8));
    session.frame();
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(combo->numBoosts, 0);
    EXPECT_EQ(log::errorCount(), 0);
}

}  // namespace
}  // namespace adeda

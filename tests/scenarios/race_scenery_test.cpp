// A race's flags, bunting, grandstands and balloons stand while that race is in view, and never in free play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "races/course/race_selector.h"
#include "races/course/race_selector_manager.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tools/playtest/session.h"

namespace adeda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> standingSets() {
    std::vector<std::string> names;
    // Empty handles are skipped, and the names come back in the order of the manager's list.
    for (const Handle<RaceSelector> set : RaceSelectorManager::self->selectors) {
        if (set && set->object().isActive()) names.push_back(set->object().name());
    }
    return names;
}

TEST(RaceScenery, StandsForTheRaceInViewFromItsPreviewToItsResultCard) {
    playtest::Session session;
    session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1.5");
    EXPECT_THAT(standingSets(), IsEmpty()) << "free play, after the tutorial's preview";

    session.play("tap hud_changecontrols\ntap hud_exit\ntap vs0\nwait 1");
    // Taken before the race exists, so its set can only be named later, once currentRace is there
    // to give the number.
    const std::vector<std::string> preview = standingSets();
    ASSERT_EQ(preview.size(), 1u);
    session.play("tap btn_play\nuntil race.playing == true 8");
    // Races share sets once their numbers pass numUniqueLevels: with 8 of them, race 9 would use
    // set_1. The name is kept as a string because the checks go on after the race has been left,
    // when currentRace may be empty.
    const std::string own =
        "set_" + std::to_string(RaceManager::currentRace->raceNumber % RaceManager::numUniqueLevels);
    EXPECT_THAT(preview, ElementsAre(own));
    EXPECT_THAT(standingSets(), ElementsAre(own)) << "the race";
    session.play("tap hud_changecontrols\ntap hud_exit\nuntil menu == moo_eval 2");
    EXPECT_THAT(standingSets(), ElementsAre(own)) << "the result card";

    // Closing the card must clear the set without any new race being chosen.
    session.play("tap btn_eval_close\nuntil menu == moo_garage 2");
    EXPECT_THAT(standingSets(), IsEmpty()) << "the garage";
    session.play("tap btn_gotoRaces\ntap btn_freeplay\nwait 1.5");
    EXPECT_THAT(standingSets(), IsEmpty()) << "free play again";
    EXPECT_EQ(log::errorCount(), 0);
}

}  // namespace
}  // namespace adeda

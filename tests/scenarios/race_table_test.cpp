// Every race of the select screen, driven by the bot in the first vehicle against the five opponents. Each
// case prints a line of the course table (its length, the bot's lap times, restores and place) and holds the
// race to what a player should see: the bot on the podium, and opponents that lap cleanly.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "engine/scene/time.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/racing_line.h"
#include "tools/playtest/session.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr int kSlots = RaceManager::MAX_COMPETITORS;
constexpr float kCloseToPlayer = 9;   // m: a car this near the player may have been knocked by it
constexpr double kContactMemory = 4;  // s of game time
constexpr double kStuckSeconds = 12;  // without passing a waypoint
constexpr double kRaceLimit = 600;    // s
constexpr double kHeldLead = 2;       // s that a new leader must keep the lead
// "Skyway Showdown": its bonus asks for takedowns, which the bot has to go out of its way for.
constexpr int kTakedownRace = 6;

struct RaceRun {
    int race = 0;
    float length = 0;
    std::vector<double> lapTimes;
    int place = 0;
    int botRestores = 0;
    int restoresOfTheirOwn = 0;  ///< those of opponents, away from the player
    int restoresNearPlayer = 0;
    int worstGapInLaps = 0;  ///< whole laps between the leader and the last opponent
    int leadChanges = 0;
    double longestStall = 0;  ///< s that an opponent went without passing a waypoint
    bool bonusMet = false;
};

class RaceTable : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {
protected:
    static playtest::Session::Options quiet(std::uint64_t seed) {
        playtest::Session::Options options;
        options.runtime.seed = seed;
        return options;
    }

    RaceRun drive(int race, std::uint64_t seed) {
        playtest::Session session(quiet(seed));
        std::string script = "tap btn_yes\n";
        for (int unlocked = 1; unlocked < 16; ++unlocked) {
            script.insert(0, fmt::format("pref raceunlockedx_{} 1\n", unlocked));
        }
        script += fmt::format("tap btn_gotoRaces\ntap btn_notutorial\ntap vs{}\ntap btn_play\n", race);
        session.play(script);

        RaceRun run;
        run.race = race;
        const auto bot = std::make_shared<Bot>();
        std::array<int, kSlots> restores{};
        std::array<int, kSlots> lastID{};
        std::array<double, kSlots> lastPassed{};
        std::array<double, kSlots> lastNearPlayer{};
        lastNearPlayer.fill(-1e9);
        int leader = -1;
        int lap = 0;
        double lapStart = -1;
        bool started = false;
        int heldLeader = -1;
        double leaderSince = 0;
        session.driver = [&] {
            bot->drive();
            const Handle<RaceHandler> current = RaceManager::currentRace;
            const double now = time::now();
            if (!current || !RaceManager::midRace()) return;
            if (!started) {
                started = true;
                run.length = RacingLine(*current).length();
                lapStart = now;
                lastPassed.fill(now);
            }
            const Handle<Motorcycle_Controller> player = elementOrEmpty(current->spawnedCars, 0);
            if (!player || !player->competitor) return;
            const Competitor& me = *player->competitor;
            if (me.currentLap() > lap) {
                lap = me.currentLap();
                run.lapTimes.push_back(now - lapStart);
                lapStart = now;
            }
            run.place = RaceManager::getPositionForCompetitor(0) + 1;
            run.botRestores = me.restoreCount;
            run.bonusMet = current->isBonusMet();

            const int perLap = std::max(1, current->highestWaypointIndex());
            int bestID = -1, lowestID = 1 << 30;
            for (int slot = 0; slot < std::min<int>(kSlots, int(current->spawnedCars.size())); ++slot) {
                const Handle<Motorcycle_Controller> car = current->spawnedCars[slot];
                if (!car || !car->competitor) continue;
                const Competitor& them = *car->competitor;
                const int progress = them.m_finishedRace ? them.finishedAtID : them.currentID;
                bestID = std::max(bestID, progress);
                if (slot == 0) continue;
                if (!them.m_finishedRace) lowestID = std::min(lowestID, them.currentID);
                if (distance(car->object().position(), player->object().position()) < kCloseToPlayer)
                    lastNearPlayer[slot] = now;
                if (them.currentID != lastID[slot]) {
                    lastID[slot] = them.currentID;
                    lastPassed[slot] = now;
                } else if (!them.m_finishedRace && !them.isWaitingForRestore()) {
                    run.longestStall = std::max(run.longestStall, now - lastPassed[slot]);
                }
                if (them.restoreCount > restores[slot]) {
                    restores[slot] = them.restoreCount;
                    ++(now - lastNearPlayer[slot] < kContactMemory ? run.restoresNearPlayer
                                                                   : run.restoresOfTheirOwn);
                }
            }
            // The game's own standings; a lead counts once it has been held for a while.
            int first = -1;
            for (int slot = 0; slot < kSlots; ++slot) {
                if (RaceManager::getPositionForCompetitor(slot) == 0) first = slot;
            }
            if (first != heldLeader) heldLeader = first, leaderSince = now;
            if (heldLeader >= 0 && heldLeader != leader && now - leaderSince >= kHeldLead) {
                if (leader >= 0) ++run.leadChanges;
                leader = heldLeader;
            }
            if (lowestID < (1 << 30))
                run.worstGapInLaps = std::max(run.worstGapInLaps, (bestID - lowestID) / perLap);
        };
        const bool ended =
            session.waitUntil([&] { return started && !RaceManager::currentRace; }, kRaceLimit);
        session.driver = nullptr;
        // The finish ends the race in the step that crosses the line, before the driver looks again.
        if (ended && int(run.lapTimes.size()) < RaceManager::MAX_LAPS)
            run.lapTimes.push_back(time::now() - lapStart);
        EXPECT_TRUE(ended) << "race " << race << " did not end";
        return run;
    }
};

TEST_P(RaceTable, TheBotPlacesAndTheOpponentsLapCleanly) {
    const auto [race, seed] = GetParam();
    const RaceRun run = drive(race, seed);
    std::string laps;
    for (const double seconds : run.lapTimes) laps += fmt::format(" {:.1f}", seconds);
    fmt::print("race {:2} seed {} | {:5.0f} m | laps{} | place {} | bot restores {} | ", run.race, seed,
               run.length, laps, run.place, run.botRestores);
    fmt::print("opponents' restores {} own, {} near the player | lead changes {} | laps behind {} | ",
               run.restoresOfTheirOwn, run.restoresNearPlayer, run.leadChanges, run.worstGapInLaps);
    fmt::print("stall {:.1f} s | bonus {}\n", run.longestStall, run.bonusMet ? "met" : "missed");

    EXPECT_EQ(run.lapTimes.size(), RaceManager::MAX_LAPS);
    EXPECT_GE(run.leadChanges, 1);
    if (race == kTakedownRace) {
        EXPECT_TRUE(run.bonusMet) << "the bot took down fewer than two cars";
    }
    // The bot in the top three; at most one restore that the player did not cause; no car a lap down or
    // stalled.
    EXPECT_GE(run.place, 1);
    EXPECT_LE(run.place, 3);
    EXPECT_LE(run.restoresOfTheirOwn, 1);
    EXPECT_EQ(run.worstGapInLaps, 0);
    EXPECT_LE(run.longestStall, kStuckSeconds);
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RaceTable,
                         testing::Combine(testing::Range(0, 16), testing::Values(1u, 7u, 13u)),
                         [](const testing::TestParamInfo<RaceTable::ParamType>& info) {
                             return fmt::format("race{}_seed{}", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace adeda

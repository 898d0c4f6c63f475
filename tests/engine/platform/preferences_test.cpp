#include "engine/platform/preferences.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "tests/support/temporary_folder.h"

namespace adeda {
namespace {

class Preferences : public testing::Test {
protected:
    Preferences() { restart(); }
    ~Preferences() override { prefs::close(); }
    void restart() { prefs::open(folder.path()); }

    TemporaryFolder folder;
};

TEST_F(Preferences, KeepTheirTypesAcrossARestart) {
    prefs::setInt("stars", 3);
    prefs::setFloat("distance", 2);
    prefs::setFloat("broken", NAN);
    prefs::setString("name'; DROP TABLE preferences", "12");
    prefs::setInt("gone", 1);
    prefs::save();
    prefs::remove("gone");
    restart();
    EXPECT_EQ(prefs::getInt("stars"), 3);
    EXPECT_EQ(prefs::getFloat("distance"), 2);
    EXPECT_EQ(prefs::getString("name'; DROP TABLE preferences"), "12");
    EXPECT_EQ(prefs::getInt("distance", -1), -1);
    EXPECT_EQ(prefs::getFloat("broken", 5), 5);
    EXPECT_FALSE(prefs::has("gone"));
}

TEST_F(Preferences, ADamagedStoreIsSetAsideAndItsSpareIsUsed) {
    prefs::setInt("stars", 3);
    for (const char* aside : {"preferences.db.damaged", "preferences.db.damaged2"}) {
        prefs::close();
        const std::string rubbish = std::string(5000, 'x') + aside;
        files::write(folder / "preferences.db", rubbish);
        restart();
        EXPECT_EQ(prefs::getInt("stars"), 3);
        EXPECT_EQ(files::read(folder / aside), rubbish);
    }
}

// A kill between the two writes of a save leaves the spare one save behind; the main store still wins.
TEST_F(Preferences, ASpareLeftBehindBringsNothingBack) {
    prefs::setInt("stars", 3);
    prefs::close();
    const std::string spare = files::read(folder / "preferences.spare.db").value();
    restart();
    prefs::removeAll();
    prefs::close();
    files::write(folder / "preferences.spare.db", spare);
    files::remove(folder / "preferences.spare.db-wal");
    restart();
    EXPECT_FALSE(prefs::has("stars"));
}

TEST_F(Preferences, AFullDiskIsLoggedAndTheSaveIsMadeGoodLater) {
    int complaints = 0;
    const log::Listener listener([&](const log::Entry&) { ++complaints; });
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::setInt("stars", 3);
    prefs::save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_GT(complaints, 0);
    EXPECT_EQ(prefs::getInt("stars"), 3);
    restart();
    EXPECT_EQ(prefs::getInt("stars"), 3);
}

/// Counts up for ever, telling the pipe of each number once it is saved.
[[noreturn]] void saveUntilKilled(const std::string& folder, int report) {
    prefs::open(folder);
    for (int count = prefs::getInt("count") + 1;; ++count) {
        prefs::setInt("count", count);
        prefs::setInt("twin", count);
        prefs::save();
        if (write(report, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(Preferences, WhatWasSavedSurvivesAKillAtAnyMoment) {
    Random dice;
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        prefs::close();
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) saveUntilKilled(folder.path(), ends[1]);
        close(ends[1]);
        usleep(dice.range(0, 15000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        restart();
        ASSERT_GE(prefs::getInt("count"), saved) << round;
        ASSERT_EQ(prefs::getInt("twin"), prefs::getInt("count")) << round;
    }
    EXPECT_GT(saved, 0);
    EXPECT_FALSE(files::exists(folder / "preferences.db.damaged"));
}

}  // namespace
}  // namespace adeda

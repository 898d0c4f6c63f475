/*
 * Exercises the preference store on real files in a temporary folder: it saves, harms or replaces
 * what lies on disk, and opens the store again. The values are kept in two SQLite databases, a
 * main one and a spare, each with a log beside it, and the tests check that one copy makes up for
 * harm to the other. The open store is shared state behind the `prefs` functions, so tests close
 * it before they tamper with its files or fork, except where files vanish under a running game.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // The store is closed here, before the `folder` member is destroyed, so no database is still
    // open when its folder goes.
    ~Preferences() override { prefs::close(); }
    void restart() { prefs::open(folder.path()); }

    TemporaryFolder folder;
};

TEST_F(Preferences, KeepTheirTypesAcrossARestart) {
    prefs::setInt("stars", 3);
    prefs::setFloat("distance", 2);
    // SQLite stores a NaN as NULL, so no number comes back and the caller's fallback is returned.
    prefs::setFloat("broken", NAN);
    prefs::setString("name'; DROP TABLE preferences", "12");
    prefs::setInt("gone", 1);
    prefs::save();
    // No save follows this removal, yet it has to hold after the restart.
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
        // The rubbish carries the name it should end up under, so the second round also shows that
        // its file went to a new name.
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
    // The old spare must not be paired with a newer log, whose pages could be replayed over it.
    files::remove(folder / "preferences.spare.db-wal");
    restart();
    EXPECT_FALSE(prefs::has("stars"));
}

TEST_F(Preferences, AFullDiskIsLoggedAndTheSaveIsMadeGoodLater) {
    int complaints = 0;
    const log::Listener listener([&](const log::Entry&) { ++complaints; });
    // By default this signal ends the process; ignored, it lets a write past the size limit fail
    // with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit drops to zero. The hard limit stays as it was, so the old soft limit can
    // be put back afterwards.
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

TEST_F(Preferences, AStoreOfAnOlderGameStillOpens) {
    prefs::close();
    // With the spare gone, the value can come from nowhere but the old table written below.
    files::remove(folder / "preferences.spare.db");
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "DROP TABLE IF EXISTS preferences;"
                           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                           "INSERT INTO preferences VALUES ('stars', 3); PRAGMA user_version = 0",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    restart();
    EXPECT_EQ(prefs::getInt("stars"), 3);
    // The second start reads what the first one made of the old file.
    restart();
    EXPECT_EQ(prefs::getInt("stars"), 3);
}

/// Saves in a child that is killed before it closes the stores, so that its last save is in their logs.
void saveAndDie(const std::string& folder, const std::function<void()>& changes) {
    const pid_t child = fork();
    if (child == 0) {
        prefs::open(folder);
        changes();
        prefs::save();
        // SIGKILL cannot be caught, so nothing gets closed. A clean close would let SQLite fold
        // the log into the database and delete it, leaving nothing to spoil.
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

void flipMiddleByte(const std::string& path) {
    std::string bytes = files::read(path).value();
    // Flips a single bit and keeps the size, so the harm shows in the contents alone.
    bytes[bytes.size() / 2] ^= 0x10;
    files::write(path, bytes);
}

TEST_F(Preferences, ALostOrSpoiltLogOfEitherCopyLosesNoSave) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> damages{
        {"deleted", [](const std::string& log) { files::remove(log); }},
        {"emptied", [](const std::string& log) { fs::resize_file(log, 0); }},
        {"zeroed", [](const std::string& log) { files::write(log, std::string(fs::file_size(log), '\0')); }},
        {"cut short", [](const std::string& log) { fs::resize_file(log, fs::file_size(log) - 1); }},
        {"one byte flipped", flipMiddleByte},
    };
    for (const char* store : {"preferences.db", "preferences.spare.db"}) {
        for (const auto& [damage, spoil] : damages) {
            SCOPED_TRACE(std::string(store) + " log " + damage);
            prefs::removeAll();
            prefs::setInt("stars", 1);
            prefs::setString("vehicle", "van");
            prefs::close();
            // The child changes one key, adds one and removes one. A start that fell back to the
            // older state would show 1 star, no odometer and the van.
            saveAndDie(folder.path(), [] {
                prefs::setInt("stars", 2);
                prefs::setFloat("odometer", 12.5f);
                prefs::remove("vehicle");
            });
            const std::string log = folder / (std::string(store) + "-wal");
            ASSERT_TRUE(files::exists(log));
            spoil(log);
            // The second start checks that what the first one recovered was also left sound on
            // disk.
            for (int start = 0; start < 2; ++start) {
                restart();
                EXPECT_EQ(prefs::getInt("stars"), 2);
                EXPECT_EQ(prefs::getFloat("odometer"), 12.5f);
                EXPECT_FALSE(prefs::has("vehicle"));
            }
        }
    }
    EXPECT_FALSE(files::exists(folder / "preferences.db.damaged"));
}

// A pipe would hold the start for good: it is damage, set aside like any other.
TEST_F(Preferences, AStoreFileThatIsAPipeIsSetAside) {
    // Opening a pipe can block until its other end is opened, so the alarm ends the process rather
    // than letting the test hang; it is cancelled at the end.
    alarm(60);
    prefs::setInt("stars", 3);
    for (const char* name : {"preferences.db", "preferences.spare.db", "preferences.db-wal",
                             "preferences.db-shm", "preferences.spare.db-wal"}) {
        SCOPED_TRACE(name);
        prefs::close();
        files::remove(folder / name);
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
        restart();
        EXPECT_EQ(prefs::getInt("stars"), 3);
        for (const char* store : {"preferences.db", "preferences.spare.db"}) {
            EXPECT_TRUE(files::isRegularFile(folder / store));
        }
    }
    restart();
    EXPECT_EQ(prefs::getInt("stars"), 3);
    alarm(0);
}

TEST_F(Preferences, AStoreRemovedWhileTheGameRunsIsWrittenAgainInFull) {
    for (const char* removed : {"", "preferences.db"}) {
        SCOPED_TRACE(removed);
        int warnings = 0;
        const log::Listener listener(
            [&](const log::Entry& entry) { warnings += entry.level == log::Level::Warning; });
        prefs::setInt("stars", 3);
        prefs::save();
        // Takes away the named file, or the whole folder if the name is empty, while the store is
        // still open.
        files::removeFolder(*removed ? folder / removed : folder.path());
        // Two saves follow the loss but one warning is expected. The stars are not set again, so
        // finding them later shows that the full contents were rewritten.
        for (int distance : {1, 2}) {
            prefs::setInt("distance", distance);
            prefs::save();
        }
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(files::isRegularFile(folder / "preferences.db"));
        EXPECT_TRUE(files::isRegularFile(folder / "preferences.spare.db"));
        restart();
        EXPECT_EQ(prefs::getInt("stars"), 3);
        EXPECT_EQ(prefs::getInt("distance"), 2);
    }
}

/// Counts up for ever, telling the pipe of each number once it is saved.
[[noreturn]] void saveUntilKilled(const std::string& folder, int report) {
    prefs::open(folder);
    for (int count = prefs::getInt("count") + 1;; ++count) {
        prefs::setInt("count", count);
        // Both keys go into one save, so a difference between them would reveal a save that was
        // half applied.
        prefs::setInt("twin", count);
        prefs::save();
        // The number is reported after its save, so whatever the pipe holds is already stored.
        if (write(report, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(Preferences, WhatWasSavedSurvivesAKillAtAnyMoment) {
    Random dice;
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        prefs::close();
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) saveUntilKilled(folder.path(), ends[1]);
        // The parent gives up its own writing end; otherwise the reading loop would wait for ever
        // instead of meeting the end of the pipe.
        close(ends[1]);
        usleep(dice.range(0, 15000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        restart();
        // The stored count may be ahead: killed after saving 8 but before reporting it, the child
        // leaves `saved` at 7. If a round reports nothing, the bound from earlier rounds still
        // holds.
        ASSERT_GE(prefs::getInt("count"), saved) << round;
        ASSERT_EQ(prefs::getInt("twin"), prefs::getInt("count")) << round;
    }
    // Makes sure that some child got as far as a save, or the rounds would have tested nothing.
    EXPECT_GT(saved, 0);
    EXPECT_FALSE(files::exists(folder / "preferences.db.damaged"));
}

}  // namespace
}  // namespace adeda

/*
 * Keeps a map of preferences in an SQLite file. read() opens the file read-only, checks and copies
 * it, and closes it again; write() opens a connection when there is none and keeps it for later
 * saves until a write fails or the store lets go of the file. Both note the file's device and
 * inode, which wasRemoved() compares with what is at the path. SQLite status codes pass up through
 * the helpers, and read() and write() turn them into their own result and lastError_.
 */
#include "engine/platform/preference_store.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace adeda::prefs {
namespace {

// With a write-ahead log a commit is one append, and a killed process loses nothing that was committed.
constexpr const char* kPrepareForWriting =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kBusyMilliseconds = 100;

struct Statement {
    Statement(sqlite3* database, const char* sql)
        : status(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)) {}
    ~Statement() { sqlite3_finalize(handle); }

    bool nextRow() {
        // An error or the end of the rows sticks: a failed prepare is never stepped, and a
        // finished statement is not started over.
        if (status == SQLITE_OK || status == SQLITE_ROW) status = sqlite3_step(handle);
        return status == SQLITE_ROW;
    }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : "";
    }
    // The value column has no declared type, so SQLite hands back the type that was bound: 1.0
    // stays a float and does not turn into the integer 1.
    Value value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return truncateToInt(sqlite3_column_double(handle, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps a NaN
            default: return text(column);
        }
    }
    void bind(int index, int value) const { sqlite3_bind_int(handle, index, value); }
    void bind(int index, float value) const { sqlite3_bind_double(handle, index, value); }
    void bind(int index, const std::string& value) const {
        // SQLite takes no copy, so the string must live until the statement has been stepped, as
        // writeOne()'s arguments do.
        sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    int result() const { return status == SQLITE_DONE ? SQLITE_OK : status; }

    // Declared before status, whose initialiser fills it in; the other way round, this null would
    // overwrite the prepared statement.
    sqlite3_stmt* handle = nullptr;
    int status;
};

std::string uriOf(const std::string& path) {
    // The percent sign goes first: "a?b" becomes "a%3fb", and escaping it last would turn that
    // into "a%253fb".
    return "file:" + text::replaced(text::replaced(text::replaced(path, "%", "%25"), "?", "%3f"), "#", "%23");
}

bool isDamage(int status) {
    // SQLITE_ERROR is what a readable database without the expected table or columns gives.
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

std::array<std::string, 3> filesOf(const std::string& path) {
    return {path, path + "-wal", path + "-shm"};
}

}  // namespace

Store::Health Store::read(Values& values, int& saveNumber) {
    for (const std::string& file : filesOf(path_)) {
        if (files::exists(file) && !files::isRegularFile(file)) {
            lastError_ = file + " is no regular file";
            return Health::Damaged;
        }
    }
    if (!files::exists(path_)) return Health::Blank;
    noteIdentity();
    int status = SQLITE_OK;
    // Reading through the log needs a writable folder. Without one, the main file alone can still be read.
    for (const char* options : {"", "?immutable=1"}) {
        bool blank = false;
        status = open(options, SQLITE_OPEN_READONLY);
        if (status == SQLITE_OK) status = readAll(values, saveNumber, blank);
        lastError_ = sqlite3_errstr(status);
        close();
        if (status == SQLITE_OK) return blank ? Health::Blank : Health::Good;
        if (isDamage(status)) return Health::Damaged;
    }
    return Health::Unavailable;
}

int Store::readAll(Values& values, int& saveNumber, bool& blank) {
    Statement check(database_, "PRAGMA quick_check(1)");
    if (!check.nextRow()) return check.status;
    if (check.text(0) != "ok") return SQLITE_CORRUPT;
    // A start that was killed before its first commit leaves a store without the table.
    Statement tables(database_, "SELECT 1 FROM sqlite_schema");
    blank = !tables.nextRow();
    // A failed query also ends here, with its error; read() looks at the status before it looks at
    // blank.
    if (blank) return tables.result();

    Statement number(database_, "PRAGMA user_version");
    if (!number.nextRow()) return number.status;
    // Collected apart, so that a failure midway through the rows leaves the caller's map alone.
    Values found;
    Statement rows(database_, "SELECT key, value FROM preferences");
    while (rows.nextRow()) found[rows.text(0)] = rows.value(1);
    if (rows.result() != SQLITE_OK) return rows.result();
    values = std::move(found);
    saveNumber = sqlite3_column_int(number.handle, 0);
    return SQLITE_OK;
}

bool Store::write(const Values& values, const std::set<std::string>& keys, int saveNumber) {
    int status = SQLITE_OK;
    if (!database_) {
        status = open("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (status == SQLITE_OK) status = execute(kPrepareForWriting);
        if (status == SQLITE_OK) noteIdentity();
    }
    // Takes the write lock now, so a wait for another connection comes before any change. The
    // transaction covers the save number as well as the rows.
    if (status == SQLITE_OK) status = execute("BEGIN IMMEDIATE");
    // In the file's header rather than in a row, so that older games read the rows as they always have.
    if (status == SQLITE_OK)
        status = execute(("PRAGMA user_version = " + std::to_string(saveNumber)).c_str());
    for (auto key = keys.begin(); status == SQLITE_OK && key != keys.end(); ++key) {
        const auto found = values.find(*key);
        // With the keys a and b and only a in values, a is written and b is deleted.
        status = writeOne(*key, found == values.end() ? nullptr : &found->second);
    }
    if (status == SQLITE_OK) status = execute("COMMIT");
    if (status == SQLITE_OK) return true;
    lastError_ = sqlite3_errstr(status);
    close();  // rolls back
    return false;
}

int Store::writeOne(const std::string& key, const Value* value) {
    Statement statement(database_, value ? "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)"
                                         : "DELETE FROM preferences WHERE key = ?1");
    statement.bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
    statement.nextRow();
    return statement.result();
}

bool Store::setAside() {
    forget();
    std::string aside = path_ + ".damaged";
    // Taken names count up: ".damaged", ".damaged2", ".damaged3".
    for (int number = 2; files::exists(aside); ++number) aside = path_ + ".damaged" + std::to_string(number);
    // The log goes first: a log left behind would be read into the next store made at the path.
    bool cleared = true;
    for (const char* companion : {"-wal", "-shm", ""}) {
        const bool moved = std::rename((path_ + companion).c_str(), (aside + companion).c_str()) == 0;
        // A file that was never there counts as cleared; after a failure the remaining files are
        // still tried.
        cleared = cleared && (moved || errno == ENOENT);
    }
    return cleared;
}

bool Store::wasRemoved() const {
    struct stat now {};
    // A store that has noted no file yet has none to miss.
    if (!identity_) return false;
    return stat(path_.c_str(), &now) != 0 || now.st_dev != identity_->device || now.st_ino != identity_->node;
}

void Store::forget() {
    close();
    identity_.reset();
}

void Store::noteIdentity() {
    struct stat now {};
    if (stat(path_.c_str(), &now) == 0) identity_ = Identity{now.st_dev, now.st_ino};
}

int Store::open(const std::string& uriOptions, int flags) {
    const int status =
        sqlite3_open_v2((uriOf(path_) + uriOptions).c_str(), &database_, flags | SQLITE_OPEN_URI, nullptr);
    return status == SQLITE_OK ? sqlite3_busy_timeout(database_, kBusyMilliseconds) : status;
}

void Store::close() {
    // Does nothing on null. SQLite refuses to close while statements are open; here they are
    // locals of readAll() and writeOne(), finalized when those return.
    sqlite3_close(database_);
    database_ = nullptr;
}

int Store::execute(const char* sql) {
    // Runs the statements of the text in turn and stops at the first that fails.
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
}

}  // namespace adeda::prefs

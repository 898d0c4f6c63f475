#include "engine/platform/preference_store.h"

#include <cstdio>
#include <limits>

#include <sqlite3.h>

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
        if (status == SQLITE_OK || status == SQLITE_ROW) status = sqlite3_step(handle);
        return status == SQLITE_ROW;
    }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : "";
    }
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
        sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    int result() const { return status == SQLITE_DONE ? SQLITE_OK : status; }

    sqlite3_stmt* handle = nullptr;
    int status;
};

std::string uriOf(const std::string& path) {
    return "file:" + text::replaced(text::replaced(text::replaced(path, "%", "%25"), "?", "%3f"), "#", "%23");
}

bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

}  // namespace

Store::Health Store::read(Values& values) {
    if (!files::exists(path_)) return Health::Blank;
    int status = SQLITE_OK;
    // Reading through the log needs a writable folder. Without one, the main file alone can still be read.
    for (const char* options : {"", "?immutable=1"}) {
        bool blank = false;
        status = open(options, SQLITE_OPEN_READONLY);
        if (status == SQLITE_OK) status = readAll(values, blank);
        lastError_ = sqlite3_errstr(status);
        close();
        if (status == SQLITE_OK) return blank ? Health::Blank : Health::Good;
        if (isDamage(status)) return Health::Damaged;
    }
    return Health::Unavailable;
}

int Store::readAll(Values& values, bool& blank) {
    Statement check(database_, "PRAGMA quick_check(1)");
    if (!check.nextRow()) return check.status;
    if (check.text(0) != "ok") return SQLITE_CORRUPT;
    // A start that was killed before its first commit leaves a store without the table.
    Statement tables(database_, "SELECT 1 FROM sqlite_schema");
    blank = !tables.nextRow();
    if (blank) return tables.result();

    Values found;
    Statement rows(database_, "SELECT key, value FROM preferences");
    while (rows.nextRow()) found[rows.text(0)] = rows.value(1);
    if (rows.result() == SQLITE_OK) values = std::move(found);
    return rows.result();
}

bool Store::write(const Values& values, const std::set<std::string>& keys) {
    int status = SQLITE_OK;
    if (!database_) {
        status = open("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (status == SQLITE_OK) status = execute(kPrepareForWriting);
    }
    if (status == SQLITE_OK) status = execute("BEGIN IMMEDIATE");
    for (auto key = keys.begin(); status == SQLITE_OK && key != keys.end(); ++key) {
        const auto found = values.find(*key);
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
    close();
    std::string aside = path_ + ".damaged";
    for (int number = 2; files::exists(aside); ++number) aside = path_ + ".damaged" + std::to_string(number);
    for (const char* companion : {"-wal", "-shm"}) {
        std::rename((path_ + companion).c_str(), (aside + companion).c_str());
    }
    return std::rename(path_.c_str(), aside.c_str()) == 0;
}

int Store::open(const std::string& uriOptions, int flags) {
    const int status =
        sqlite3_open_v2((uriOf(path_) + uriOptions).c_str(), &database_, flags | SQLITE_OPEN_URI, nullptr);
    return status == SQLITE_OK ? sqlite3_busy_timeout(database_, kBusyMilliseconds) : status;
}

void Store::close() {
    sqlite3_close(database_);
    database_ = nullptr;
}

int Store::execute(const char* sql) {
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
}

}  // namespace adeda::prefs

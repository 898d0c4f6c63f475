// Private to the platform layer.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace adeda::prefs {

using Values = std::map<std::string, Value, std::less<>>;

/// One SQLite file of preferences.
class Store {
public:
    enum class Health {
        Good,
        Blank,        ///< missing, or never committed to: holds nothing, and never did
        Unavailable,  ///< cannot be opened now: a full or read-only disk, say
        Damaged,
    };

    explicit Store(std::string path) : path_(std::move(path)) {}
    ~Store() { close(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Leaves `values` alone unless the store is good.
    Health read(Values& values);
    /// Makes the stored `keys` match `values`, in one transaction.
    bool write(const Values& values, const std::set<std::string>& keys);
    /// Renames the store's files to names not yet taken, so that the next write starts a new one.
    bool setAside();

    const std::string& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }

private:
    int open(const std::string& uriOptions, int flags);
    void close();
    int execute(const char* sql);
    int readAll(Values& values, bool& blank);
    int writeOne(const std::string& key, const Value* value);

    std::string path_;
    std::string lastError_;
    sqlite3* database_ = nullptr;
};

}  // namespace adeda::prefs

// Private to the platform layer.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include <sys/types.h>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace adeda::prefs {

using Values = std::map<std::string, Value, std::less<>>;

/// One SQLite file of preferences. Each write also stores the number of the save, so that of two copies the
/// newer one can be told, whatever became of their logs; a store of a game that kept no number reads as 0.
class Store {
public:
    enum class Health {
        Good,
        Blank,        ///< missing, or never committed to: holds nothing, and never did
        Unavailable,  ///< cannot be opened now: a full or read-only disk, say
        Damaged,      ///< unreadable, or one of its files is no regular file (a pipe would hang the reader)
    };

    explicit Store(std::string path) : path_(std::move(path)) {}
    ~Store() { close(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Leaves `values` and `saveNumber` alone unless the store is good.
    Health read(Values& values, int& saveNumber);
    /// Makes the stored `keys` match `values`, in one transaction.
    bool write(const Values& values, const std::set<std::string>& keys, int saveNumber);
    /// Renames the store's files to names not yet taken, so that the next write starts a new one.
    bool setAside();
    /// True when the file last read or written is no longer at the path: removed, or replaced.
    bool wasRemoved() const;
    /// Lets go of the file, so that the next write starts a new one at the path.
    void forget();

    const std::string& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }

private:
    int open(const std::string& uriOptions, int flags);
    void close();
    int execute(const char* sql);
    int readAll(Values& values, int& saveNumber, bool& blank);
    int writeOne(const std::string& key, const Value* value);
    void noteIdentity();

    struct Identity {
        dev_t device;
        ino_t node;
    };

    std::string path_;
    std::string lastError_;
    sqlite3* database_ = nullptr;
    std::optional<Identity> identity_;
};

}  // namespace adeda::prefs

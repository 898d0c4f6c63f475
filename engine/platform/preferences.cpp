#include "engine/platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/preference_store.h"

namespace adeda::prefs {
namespace {

/// Every save goes to the main store and then to its spare, so the last good copy is as fresh as can be.
struct Copy {
    explicit Copy(std::string path) : store(std::move(path)) {}

    Store store;
    std::set<std::string> unsavedKeys;
    bool usable = true;
    bool failing = false;
};

Values values;
std::list<Copy> copies;
std::string savesFolder;
/// Of the newest save in either copy.
int saveNumber = 0;

void markUnsaved(std::string_view key) {
    for (Copy& copy : copies) copy.unsavedKeys.emplace(key);
}

void set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    markUnsaved(key);
}

template <class T>
const T* find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

struct Loaded {
    Values values;
    int saveNumber = 0;
};

/// What the copy holds, or nothing when it holds nothing or cannot be read.
std::optional<Loaded> load(Copy& copy) {
    Loaded stored;
    const Store::Health health = copy.store.read(stored.values, stored.saveNumber);
    if (health == Store::Health::Good) return stored;
    if (health == Store::Health::Blank) return std::nullopt;
    // What could not be read is never written over.
    copy.usable = health == Store::Health::Damaged && copy.store.setAside();
    log::warning("The saved game {} cannot be read ({}){}", copy.store.path(), copy.store.lastError(),
                 copy.usable ? "; it has been set aside" : "");
    return std::nullopt;
}

void markDifferences(Copy& copy, const Values& stored) {
    for (const auto& [key, value] : values) {
        const auto entry = stored.find(key);
        if (entry == stored.end() || entry->second != value) copy.unsavedKeys.insert(key);
    }
    for (const auto& [key, value] : stored) {
        if (!values.contains(key)) copy.unsavedKeys.insert(key);
    }
}

/// A store removed while the game runs would take the saves into a file that no longer exists, and the next
/// start would be a fresh one; so each removed copy is written again in full, in a folder made again.
void restoreRemovedCopies() {
    bool removed = !copies.empty() && !files::isFolder(savesFolder);
    for (Copy& copy : copies) {
        if (!copy.usable || !copy.store.wasRemoved()) continue;
        copy.store.forget();
        for (const auto& [key, value] : values) copy.unsavedKeys.insert(key);
        removed = true;
    }
    // A folder that cannot be made again fails the write, which says so.
    if (!removed || !files::makeFolder(savesFolder)) return;
    log::warning("The saved game in {} was removed while the game ran; it is saved there again", savesFolder);
}

bool anyUnsaved() {
    return std::ranges::any_of(copies,
                               [](const Copy& copy) { return copy.usable && !copy.unsavedKeys.empty(); });
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool has(std::string_view key) {
    return values.contains(key);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) markUnsaved(key);
}

void removeAll() {
    for (const auto& [key, value] : values) markUnsaved(key);
    values.clear();
}

void save() {
    restoreRemovedCopies();
    if (!anyUnsaved()) return;
    if (saveNumber < std::numeric_limits<int>::max()) ++saveNumber;
    for (Copy& copy : copies) {
        if (!copy.usable || copy.unsavedKeys.empty()) continue;
        const bool saved = copy.store.write(values, copy.unsavedKeys, saveNumber);
        if (saved) copy.unsavedKeys.clear();
        if (!saved && !copy.failing) {
            log::warning("Progress cannot be saved to {} ({})", copy.store.path(), copy.store.lastError());
        }
        copy.failing = !saved;
    }
}

const Values& all() {
    return values;
}

void open(const std::string& folder) {
    close();
    if (folder.empty()) return;  // play without saving, rather than save at the root
    files::makeFolder(folder);
    savesFolder = folder;
    Copy& main = copies.emplace_back(folder + "/preferences.db");
    Copy& spare = copies.emplace_back(folder + "/preferences.spare.db");
    // The copy of the later save wins: a spare that a kill kept from its last save must not bring back what
    // had been removed, and a main store whose log was lost must not take back the spare's progress. Each
    // save goes to the main store first, so of two equal numbers it is the newer.
    const std::optional<Loaded> inMain = load(main);
    const std::optional<Loaded> inSpare = load(spare);
    const bool spareIsNewer = inSpare && (!inMain || inSpare->saveNumber > inMain->saveNumber);
    const std::optional<Loaded>& newer = spareIsNewer ? inSpare : inMain;
    values = newer ? newer->values : Values{};
    saveNumber = newer ? newer->saveNumber : 0;
    markDifferences(main, inMain ? inMain->values : Values{});
    markDifferences(spare, inSpare ? inSpare->values : Values{});
    save();
}

void close() {
    save();
    copies.clear();
    values.clear();
    savesFolder.clear();
    saveNumber = 0;
}

}  // namespace adeda::prefs

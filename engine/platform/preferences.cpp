#include "engine/platform/preferences.h"

#include <cmath>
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

/// What the copy holds, or nothing when it holds nothing or cannot be read.
std::optional<Values> load(Copy& copy) {
    Values stored;
    const Store::Health health = copy.store.read(stored);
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
    for (Copy& copy : copies) {
        if (!copy.usable || copy.unsavedKeys.empty()) continue;
        const bool saved = copy.store.write(values, copy.unsavedKeys);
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
    files::makeFolder(folder);
    Copy& main = copies.emplace_back(folder + "/preferences.db");
    Copy& spare = copies.emplace_back(folder + "/preferences.spare.db");
    // The main store is written first, so it is the newer one whenever it has been written and can be read:
    // a spare that a kill kept from its last save must not bring back what had been removed.
    const std::optional<Values> inMain = load(main);
    const std::optional<Values> inSpare = load(spare);
    values = inMain ? *inMain : inSpare.value_or(Values{});
    markDifferences(main, inMain.value_or(Values{}));
    markDifferences(spare, inSpare.value_or(Values{}));
    save();
}

void close() {
    save();
    copies.clear();
    values.clear();
}

}  // namespace adeda::prefs

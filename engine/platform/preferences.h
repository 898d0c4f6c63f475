// Stored settings and progress. A key holds one type; reading it as another gives the default.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace adeda::prefs {

using Value = std::variant<int, float, std::string>;

int getInt(std::string_view key, int fallback = 0);
/// A stored value that is not finite gives the default too.
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
bool has(std::string_view key);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void removeAll();

/// Writes every change since the last save, all or none. A failure is logged and tried again at the next
/// save.
void save();

const std::map<std::string, Value, std::less<>>& all();

/// Loads the store of that folder. A damaged one is set aside and its last good copy is used. With no folder
/// nothing is kept.
void open(const std::string& folder);
/// Saves and forgets.
void close();

}  // namespace adeda::prefs

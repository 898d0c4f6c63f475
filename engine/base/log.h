#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace adeda::log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level = Level::Info;
    std::string text;
    std::string stackTrace;  ///< one caller a line; warnings and errors only
};

void write(Level level, std::string_view text);

// With one argument the text is written as it stands; with more it is a format string.
inline void info(std::string_view text) {
    write(Level::Info, text);
}
inline void warning(std::string_view text) {
    write(Level::Warning, text);
}
inline void error(std::string_view text) {
    write(Level::Error, text);
}
template <class First, class... Rest>
void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    error(fmt::format(format, first, rest...));
}

/// Lines of this level and above go to standard error. Warning by default.
void setConsoleLevel(Level level);
int errorCount();

/// Hears every line for as long as it lives. What a listener logs itself is not handed to listeners.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(Level, std::string_view);
    std::function<void(const Entry&)> callback_;
};

}  // namespace adeda::log

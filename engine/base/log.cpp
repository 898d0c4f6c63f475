/*
 * Sends each line to standard error, if its level is high enough, and to every registered
 * `Listener`. `write` is the one way through: it builds the entry, counts errors, prints and then
 * notifies. The level, the error count and the list of listeners are shared by the whole process
 * and have no lock.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace adeda::log {
namespace {

Level consoleLevel = Level::Warning;
int errors = 0;
bool notifying = false;

std::vector<Listener*>& listeners() {
    static auto* list = new std::vector<Listener*>;  // outlives listeners held in statics
    return *list;
}

// Empty when the address belongs to no symbol that the dynamic linker knows. Parameters are cut
// off, so "adeda::Curve::evaluate(float) const" becomes "adeda::Curve::evaluate".
std::string functionAt(void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || !symbol.dli_sname) return {};
    char* readable = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : symbol.dli_sname;
    // The demangled name comes from malloc; freeing null after a failure is allowed.
    std::free(readable);
    return name.substr(0, name.find('('));
}

std::string captureStackTrace() {
    std::array<void*, 12> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    for (int i = 0; i < count; ++i) {
        const std::string name = functionAt(frames[i]);
        // Keeps the engine's own callers and drops the logger's frames. Those still use up some of
        // the 12 places.
        if (name.find("adeda::") != std::string::npos && name.find("adeda::log::") == std::string::npos) {
            trace += name + '\n';
        }
    }
    return trace;
}

void print(const Entry& entry) {
    // Indexed by `Level`, so the order must match the enum.
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    std::string line = kPrefixes[static_cast<int>(entry.level)] + entry.text + '\n';
    if (entry.level == Level::Error && consoleLevel == Level::Info) line += entry.stackTrace;
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void write(Level level, std::string_view text) {
    // Walking the stack is costly, so plain information goes without it.
    const Entry entry{level, std::string(text), level == Level::Info ? "" : captureStackTrace()};
    if (level == Level::Error) ++errors;
    if (level >= consoleLevel) print(entry);
    // A line logged by a listener ends here, already counted and printed. Without this, a listener
    // that logs would call itself forever.
    if (notifying) return;
    notifying = true;
    // Goes by index because a callback may create a listener, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < listeners().size(); ++i) listeners()[i]->callback_(entry);
    notifying = false;
}

void setConsoleLevel(Level level) {
    consoleLevel = level;
}

int errorCount() {
    return errors;
}

Listener::Listener(std::function<void(const Entry&)> callback) : callback_(std::move(callback)) {
    listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(listeners(), this);
}

}  // namespace adeda::log

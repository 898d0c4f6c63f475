/*
 * Holds the program's settings and the state that the game and its main loop share: window size,
 * frame pacing, the wish to quit and the data folder. Most functions just read or write one
 * file-wide `state`, so what one part sets another sees at its next call. Opening an address and
 * telling the time lean on values handed in beforehand, through `setUrlOpener` and `setStartTime`.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"

namespace adeda {
namespace {

// These defaults hold until a setter is called.
struct State {
    int width = 1280;
    int height = 720;
    bool neverSleep = false;
    std::string dataFolder;
    bool quitRequested = false;
    std::function<void(const std::string&)> urlOpener;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    double startTime = 0;
} state;

}  // namespace

namespace screen {

int width() {
    return state.width;
}

int height() {
    return state.height;
}

// The game is laid out for a phone held sideways, about 2.6 inches high, however large its window is.
float dpi() {
    constexpr float kInchesHigh = 2.6f;
    // A height of 720 pixels gives about 277 dots per inch, and 1440 gives twice that.
    return static_cast<float>(state.height) / kInchesHigh;
}

void setSize(int width, int height) {
    // At least one pixel each way, so that a window reported as empty leaves no size or dpi of
    // zero.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

void setNeverSleep(bool never) {
    state.neverSleep = never;
}

bool neverSleeps() {
    return state.neverSleep;
}

}  // namespace screen

namespace application {

Settings& settings() {
    // Filled by position. The fields are all strings, so a swapped pair would still compile; keep
    // the order of `Settings`.
    static Settings built{"com.quillmoor.adeda", ADEDA_VERSION,   ADEDA_FEED_URL,          ADEDA_ADS_URL,
                          ADEDA_ANALYTICS_URL,   ADEDA_STORE_URL, ADEDA_DEBUG_CONSOLE_CODE};
    return built;
}

std::string userDataFolder() {
    // An empty or relative XDG_DATA_HOME counts as none: saves must not land in the root folder, or in
    // whichever folder the game happens to start in.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome != '/')
        unsetenv("XDG_DATA_HOME");
    // SDL makes the folder and allocates the path, which has to go back through `SDL_free`.
    char* path = SDL_GetPrefPath("", settings().identifier.c_str());
    if (!path) {
        log::warning("There is no folder for saved games ({}), so progress is not kept", SDL_GetError());
        return "";
    }
    std::string folder = path;
    SDL_free(path);
    // SDL ends the path with a slash. Without it, callers can add "/" and a name.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

const std::string& dataFolder() {
    return state.dataFolder;
}

void setDataFolder(std::string folder) {
    state.dataFolder = std::move(folder);
}

void quit() {
    // Just a note for the loop to find; nothing here takes it back.
    state.quitRequested = true;
}

bool quitRequested() {
    return state.quitRequested;
}

bool isWebUrl(std::string_view url) {
    const std::string start = text::lower(url.substr(0, 8));
    // Taken as unsigned, or the bytes of non-ASCII letters could be negative and count as control
    // characters.
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    return printable && (start.starts_with("http://") || start.starts_with("https://"));
}

void openUrl(const std::string& url) {
    if (!isWebUrl(url)) return log::info("Not opening \"{}\": it is no web address", url);
    log::info("Opening {}", url);
    // Until an opener is set, the address is logged and nothing more happens.
    if (state.urlOpener) state.urlOpener(url);
}

void setUrlOpener(std::function<void(const std::string&)> opener) {
    state.urlOpener = std::move(opener);
}

int targetFrameRate() {
    return state.targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

int vSyncCount() {
    return state.vSyncCount;
}

void setVSyncCount(int refreshes) {
    // A negative count becomes 0, which waits for no refresh. The target frame rate above is kept
    // as given, because there 0 and less have a meaning.
    state.vSyncCount = std::max(refreshes, 0);
}

double wallClock() {
    // Counts on from the start time, so changing the system clock during play does not shift it.
    // Before `setStartTime` it is merely the loop's running time.
    return state.startTime + time::realNow();
}

void setStartTime(double secondsSince1970) {
    state.startTime = secondsSince1970;
}

}  // namespace application
}  // namespace adeda

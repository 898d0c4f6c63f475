// What the game asks of the machine it runs on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace adeda {

namespace screen {

/// In pixels.
int width();
int height();
float dpi();
void setSize(int width, int height);
void setNeverSleep(bool never);
bool neverSleeps();

}  // namespace screen

namespace application {

/// Fixed when the game is built (see the ADEDA_* options of CMakeLists.txt); an empty address is switched
/// off.
struct Settings {
    std::string identifier;
    std::string version;
    std::string feedUrl;
    std::string adsUrl;
    std::string analyticsUrl;
    std::string storeUrl;
    std::string debugConsoleCode;
};
Settings& settings();

/// The platform's folder for this user's saves, made if need be: under XDG_DATA_HOME, or else ~/.local/share.
/// Empty, with a line in the log, when the user has none.
std::string userDataFolder();
/// Where saves and caches go.
const std::string& dataFolder();
void setDataFolder(std::string folder);

/// Ends the program after this frame.
void quit();
bool quitRequested();

/// An http or https address.
bool isWebUrl(std::string_view url);
/// Shows an http or https address in the player's browser; anything else is logged and refused.
void openUrl(const std::string& url);
void setUrlOpener(std::function<void(const std::string&)> opener);

/// Frames a second that the loop aims for; 0 or less is as many as the display takes.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
/// Display refreshes that each frame waits for: 0 for none, 2 for every second one.
int vSyncCount();
void setVSyncCount(int refreshes);

/// Seconds since 1970 (UTC): the time of the start plus the real time that the loop has run.
double wallClock();
void setStartTime(double secondsSince1970);

}  // namespace application
}  // namespace adeda

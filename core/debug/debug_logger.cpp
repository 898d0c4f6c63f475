/*
 * Collects log entries for the console and controls when it is seen. While the component is
 * enabled, a listener passes each entry to capture(), which drops long runs of repeats and keeps
 * the list short. While the console is hidden, onFrame turns lifted fingers into zone digits and
 * opens it when they match the configured code. Hiding cameras records them, so that showCameras()
 * can switch the same ones on again.
 */
#include "core/debug/debug_logger.h"

#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace adeda {
namespace {

constexpr std::size_t kCodeLength = 16;
constexpr const char* kScreenieFolder = "/mnt/sdcard/DCIM/Images";

LogStorage::Type typeOf(log::Level level) {
    switch (level) {
        case log::Level::Error: return LogStorage::Type::Error;
        case log::Level::Warning: return LogStorage::Type::Warning;
        case log::Level::Info: break;
    }
    return LogStorage::Type::Log;
}

// Both ends are excluded: on a screen 800 wide the band lies between 400 and 600.
bool isInBand(float position, int screenSize) {
    return position > 0.5f * static_cast<float>(screenSize) &&
           position < 0.75f * static_cast<float>(screenSize);
}

// On a screen of 800 by 400, a tap at (500, 250) is in both bands and gives '3', (100, 250) gives
// '4', (500, 100) gives '1' and (100, 100) gives '2'.
char zoneOf(Vec2 tap) {
    const bool inVerticalBand = isInBand(tap.x, screen::width());
    if (isInBand(tap.y, screen::height())) return inVerticalBand ? '3' : '4';
    return inVerticalBand ? '1' : '2';
}

}  // namespace

ADEDA_COMPONENT(DebugLogger);

void DebugLogger::forceOpen() {
    if (Instance) Instance->IsVisible = true;
}

void DebugLogger::forceHideCameras() {
    if (Instance) Instance->hideCameras();
}

void DebugLogger::onCreate() {
    object().keepAcrossScenes();
    IsVisible = !Settings.StartHidden;
    if (Instance) {
        destroyNow(this);
    } else {
        Instance = this;
    }
}

void DebugLogger::onEnable() {
    listener_.emplace([this](const log::Entry& entry) { capture(entry); });
}

void DebugLogger::onDisable() {
    listener_.reset();
}

void DebugLogger::capture(const log::Entry& entry) {
    // The first copy counts as 0, so with a cut-off of 5 the fifth copy has 4 and is stored, while
    // the sixth reaches 5 and is dropped.
    repeatedMessageCounter = entry.text == lastMessage ? repeatedMessageCounter + 1 : 0;
    if (isClampingRepeats()) return;
    // A new entry may push out the oldest and shift all indices, so the selection is given up
    // rather than left on another line.
    targetingMessageID = -1;
    targetingMessage = false;
    if (!entry.text.starts_with("Editor:"))
        LogData.push_back({entry.text, typeOf(entry.level), entry.stackTrace});
    // One entry is added at most per call, so removing one is enough to keep the limit.
    if (!LogData.empty() && countOf(LogData) > Settings.MaxLinesVisible) LogData.erase(LogData.begin());
    lastMessage = entry.text;
}

void DebugLogger::targetMessage(int inIndex) {
    targetingMessageID = inIndex;
    targetingMessage = true;
}

void DebugLogger::onFrame() {
    for (const Finger& finger : input::fingers()) {
        if (!IsVisible && finger.phase == Finger::Phase::Ended) noteTap(finger.position);
    }
}

void DebugLogger::noteTap(Vec2 position) {
    buttonString += zoneOf(position);
    // Only the latest 16 zones are kept, so earlier stray taps fall out at the front.
    if (buttonString.size() > kCodeLength) buttonString.erase(0, buttonString.size() - kCodeLength);
    if (buttonString != application::settings().debugConsoleCode) return;
    IsVisible = true;
    buttonString.clear();
}

void DebugLogger::hideCameras() {
    // Asked twice, it must not forget those that it hid the first time.
    if (!camerasHiden) hiddenCameras.clear();
    for (const Handle<Camera>& camera : Camera::all()) {
        if (!camera) continue;
        hiddenCameras.push_back(camera);
        camera->object().setActive(false);
    }
    camerasHiden = true;
}

void DebugLogger::showCameras() {
    // Clears the flag and leaves at once if nothing was hidden, so a second call does no harm.
    if (!std::exchange(camerasHiden, false)) return;
    for (const Handle<Camera>& camera : hiddenCameras) {
        // A camera may have been destroyed since it was hidden.
        if (camera) camera->object().setActive(true);
    }
}

void DebugLogger::close() {
    // The cameras come back first, as the button that unhides them disappears with the console.
    showCameras();
    if (Settings.AllowReopen) {
        IsVisible = false;
    } else {
        setEnabled(false);
    }
}

Routine DebugLogger::doScreenie() {
    // Waits until the frame is finished, so that the capture does not catch it half drawn.
    co_await waitEndOfFrame();
    lastScreenieTexture = render::captureScreen();
    // Only a phone has the picture folder.
    const std::string folder = files::isFolder(kScreenieFolder) ? kScreenieFolder : application::dataFolder();
    if (folder.empty()) co_return log::warning("There is no folder to save a screenshot in");
    const std::string path = folder + "/DebugLogger_" + text::number(random::value(), "F4") + ".png";
    if (!files::write(path, lastScreenieTexture->encodePng())) log::warning("Could not write {}", path);
    log::info("Screenie Attempted...");
}

}  // namespace adeda

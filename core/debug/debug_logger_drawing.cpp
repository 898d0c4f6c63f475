/*
 * Draws the console from top to bottom and handles its presses in the same pass. onGui hands a y
 * position from the header through the entries to the notice on repeats, each part starting below
 * the one before. The buttons stand apart from this flow, at fixed distances from the right edge,
 * and come last because they may change the list that was just drawn.
 */
#include "core/debug/debug_logger.h"
#include "engine/base/lists.h"
#include "engine/platform/application.h"
#include "engine/render/gui.h"

namespace adeda {
namespace {

// Pixels.
constexpr float kLeft = 10;
constexpr float kTop = 60;
constexpr float kHeaderHeight = 20;
constexpr float kButtonHeight = 40;
constexpr int kButtonShift = 288;
constexpr int kButtonFontSize = 30;

constexpr int kBackdropLayers = 4;
constexpr Color kHeaderColor{0, 0, 1};
constexpr Color kEvenLineColor{0.8f, 0.8f, 1};
constexpr Color kOddLineColor{0.9f, 0.9f, 1};
constexpr Color kNoticeColor{0.6f, 1, 1};

struct Look {
    const char* name;
    Color color;
};

// Only ordinary log lines alternate in colour; the other types look the same on even and odd
// lines.
Look lookOf(LogStorage::Type type, bool isEvenLine) {
    switch (type) {
        case LogStorage::Type::Error: return {"Error", {1, 0, 0}};
        case LogStorage::Type::Assert: return {"Assert", {0, 1, 0}};
        case LogStorage::Type::Warning: return {"Warning", {1, 0.92f, 0.016f}};
        case LogStorage::Type::Exception: return {"Exception", {0, 1, 1}};
        case LogStorage::Type::Log: break;
    }
    return {"Log", isEvenLine ? kEvenLineColor : kOddLineColor};
}

float screenWidth() {
    return static_cast<float>(screen::width());
}

// Text is drawn twice, a pixel apart, so that it can be read over any picture.

/// Returns whether the text was pressed.
bool drawText(const Rect& area, std::string_view text, int fontSize, Color color) {
    // Both copies are buttons and either may take the press. The second call stands before the ||
    // below, so it is made even when the first was pressed; otherwise the coloured copy would be
    // missing from that pass.
    const bool plainPressed = gui::button(area, text, {fontSize});
    return gui::button({area.x + 1, area.y + 1, area.width, area.height}, text, {fontSize, color}) ||
           plainPressed;
}

void drawFullWidth(float y, float height, std::string_view text, int fontSize, Color color) {
    // On a screen 800 wide, the plain text spans 10 to 790 and its coloured copy 11 to 782.
    gui::label({kLeft, y, screenWidth() - 20, height}, text, {fontSize});
    gui::label({kLeft + 1, y + 1, screenWidth() - 29, height}, text, {fontSize, color});
}

Rect areaOf(std::string_view text, float y, int fontSize) {
    const Vec2 size = gui::measure(text, {fontSize});
    return {kLeft, y, size.x, size.y};
}

}  // namespace

void DebugLogger::onGui() {
    if (!IsVisible) return;
    // Without hidden cameras the condition fails at once and no backdrop is drawn.
    for (int layer = 0; camerasHiden && layer < kBackdropLayers; ++layer) {
        gui::box({0, 0, screenWidth(), static_cast<float>(screen::height())});
    }
    float y = drawHeader();
    for (int index = 0; index < countOf(LogData); ++index) y = drawEntry(index, y);
    if (isClampingRepeats()) drawClampNotice(y);
    drawButtons();
}

float DebugLogger::drawHeader() const {
    // With the default spacing of 4, the header starts at 64 and the entries at 84.
    const float y = Settings.LabelSpacing + kTop;
    drawFullWidth(y, kHeaderHeight, "Logger active. Click for detailed information.", Settings.FontSize,
                  kHeaderColor);
    return y + kHeaderHeight;
}

float DebugLogger::drawEntry(int index, float y) {
    const LogStorage& entry = LogData[index];
    const bool isEven = index % 2 == 0;
    const Look look = lookOf(entry.StringType, isEven);
    const std::string line = fmt::format("{} {} {}", isEven ? "**" : "xx", look.name, entry.VisibleString);
    const Rect lineArea = areaOf(line, y, Settings.FontSize);
    // The selection is set before it is tested below, so the stack trace opens in the same pass as
    // the press.
    if (drawText(lineArea, line, Settings.FontSize, look.color)) targetMessage(index);
    y += Settings.LabelSpacing + lineArea.height;
    if (!targetingMessage || targetingMessageID != index) return y;

    const Rect traceArea = areaOf(entry.StackTrace, y, Settings.FontSize);
    drawText(traceArea, entry.StackTrace, Settings.FontSize, kEvenLineColor);
    return y + Settings.LabelSpacing + traceArea.height;
}

void DebugLogger::drawClampNotice(float y) const {
    // The number shown is the cut-off from the settings, not how many copies have arrived.
    const std::string notice = fmt::format("Repeated message clamped! x {}", Settings.RepeatedMessageCutOff);
    drawFullWidth(y, areaOf(notice, y, Settings.FontSize).height, notice, Settings.FontSize, kNoticeColor);
}

void DebugLogger::drawButtons() {
    gui::Style style = gui::kButtonStyle;
    style.fontSize = kButtonFontSize;
    // Positions are measured from the right edge: on a screen 800 wide, "Close" spans 690 to 790.
    // The shift is copied here, so a press on "Move" shows from the next pass on.
    const auto pressed = [&style, shift = static_cast<float>(buttonToggle)](
                             std::string_view text, float fromRight, float y, float width) {
        return gui::button({screenWidth() - fromRight, shift + y, width, kButtonHeight}, text, style);
    };
    if (pressed("Close", 110, 60, 100)) close();
    if (pressed("Clear", 220, 60, 100)) {
        LogData.clear();
        // The selection goes with the list, or a later line with the same index would open its
        // trace unasked.
        targetingMessage = false;
        // lastMessage is kept, so another copy of that line counts as its first repeat.
        repeatedMessageCounter = 0;
    }
    if (pressed("Move", 330, 60, 100)) buttonToggle = buttonToggle == kButtonShift ? 0 : kButtonShift;
    if (pressed(camerasHiden ? "Unhide" : "Hide Cam", 330, 120, 150))
        camerasHiden ? showCameras() : hideCameras();
    if (pressed("Screenie", 160, 120, 150)) startRoutine(doScreenie());
}

}  // namespace adeda

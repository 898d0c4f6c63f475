#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace adeda {

class Camera;
class Texture;

/// One stored line of the log.
struct LogStorage {
    enum class Type { Error, Assert, Warning, Log, Exception };

    std::string VisibleString;
    Type StringType = Type::Log;
    std::string StackTrace;
};

struct LoggerSettings {
    bool AllowReopen = true;  ///< otherwise "Close" switches the console off for good
    bool StartHidden = false;
    int MaxLinesVisible = 20;
    float LabelSpacing = 4;  ///< pixels
    int FontSize = 18;
    int RepeatedMessageCutOff = 5;  ///< most copies of one line stored in a row

    void storedFields(Fields& f) {
        f(AllowReopen, StartHidden, MaxLinesVisible, LabelSpacing, FontSize, RepeatedMessageCutOff);
    }
};

/// The testers' log console, drawn over the game. A secret sequence of taps opens it.
class DebugLogger : public Component {
public:
    static inline Handle<DebugLogger> Instance;
    bool IsVisible = false;
    LoggerSettings Settings;

    // The log
    std::vector<LogStorage> LogData;  ///< oldest first
    int repeatedMessageCounter = 0;
    std::string lastMessage;
    bool targetingMessage = false;  ///< a line is selected, and shows its stack trace
    int targetingMessageID = 0;

    // The controls
    int buttonToggle = 0;      ///< pixels by which the buttons are moved down
    std::string buttonString;  ///< the zones of the latest taps
    Ref<Texture> lastScreenieTexture;
    std::vector<Handle<Camera>> hiddenCameras;
    bool camerasHiden = false;

    static void forceOpen();
    static void forceHideCameras();
    void hideCameras();
    void showCameras();
    void targetMessage(int inIndex);
    Routine doScreenie();

    void storedFields(Fields& f) override { f(Settings); }
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onGui() override;

private:
    void capture(const log::Entry& entry);
    bool isClampingRepeats() const { return repeatedMessageCounter >= Settings.RepeatedMessageCutOff; }
    void noteTap(Vec2 position);
    void close();

    /// These return the y below what they drew.
    float drawHeader() const;
    float drawEntry(int index, float y);
    void drawClampNotice(float y) const;
    void drawButtons();

    std::optional<log::Listener> listener_;
};

}  // namespace adeda

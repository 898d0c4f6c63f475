#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Label;

/// Three labels that report a jump's length, its height and its flips, and keep the player's records.
class SimpleBonusHandler : public Component {
public:
    static constexpr int kJumpLabel = 0;
    static constexpr int kAirLabel = 1;
    static constexpr int kFlipLabel = 2;

    struct StatLabel {
        bool blocking = false;  ///< holds its slot
        bool slidingIn = false;
        bool displaying = false;
        bool flashing = false;
        bool slidingOut = false;
        Handle<SceneObject> transform;
        float timer = 0;  ///< s
        float currentValue = 0;
        std::string text = "unset value";
        Vec3 originalPosition;  ///< its slot
    };

    static inline Handle<SimpleBonusHandler> Instance;

    /// Stacked from the top. They may be anchored: the anchors are dropped once the labels have their places.
    std::vector<Handle<Label>> outputLabels;
    Handle<Label> exitPosition;  ///< off the screen, where labels slide out to
    Handle<Label> startPosition;
    std::string startBit = "best_stunt_val_";
    float inSpeed = 10;    ///< per second
    float outSpeed = 10;   ///< per second
    float timeoutVal = 2;  ///< s

    std::vector<StatLabel> labels;

    /// Shows or updates a label. The flip label counts its calls; `otherStuff` replaces the usual text.
    void registerJump(int labelID, float inValue, bool doingIntro = false, std::string_view otherStuff = "");
    /// The stunt is over: stores a new record, or lets the label go.
    void finishedJump(int labelID);
    /// A one-off banner in the jump label.
    static void justText(std::string_view inVal);
    /// No vehicle gets this far in one frame by itself: it was put on a grid, rescued or sent through a
    /// portal.
    static bool isTeleport(Vec3 from, Vec3 to);
    Vec3 positionForLabel(int inLabel) const;

    void doSlideIn(StatLabel& label) const;
    static void doFlash(StatLabel& label);
    static void doSlideOut(StatLabel& label);
    static void labelOff(StatLabel& label);

    void storedFields(Fields& f) override {
        f(outputLabels, exitPosition, startPosition, startBit, inSpeed, outSpeed, timeoutVal);
    }
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    std::string recordKey(int labelID) const { return startBit + std::to_string(labelID); }
    std::string textFor(int labelID, bool doingIntro) const;
    void showRecordsOnce();
    void animate(int labelID);

    double startTime = 0;
    bool didShowIntro = false;
    bool clearedAnchors = false;
};

}  // namespace adeda

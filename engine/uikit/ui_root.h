#pragma once

#include "engine/scene/component.h"

namespace adeda {

class AudioSource;

/// Sets the scale of the interface. World space is UI units from the middle of the screen, so the root object
/// stays at the origin, unscaled.
class UiRoot : public Component {
public:
    /// This many units always fit on the screen; a wider or taller screen shows more.
    Vec2 leastSize{1200, 720};
    /// What buttons play.
    Handle<AudioSource> clickSound;

    /// The screen's height in UI units.
    int activeHeight() const;
    /// UI units to a pixel.
    float pixelSizeAdjustment() const;
    float pixelsPerUnit() const;

    /// The first of the roots that are running.
    static Handle<UiRoot> current() { return current_; }

    void onEnable() override;
    void onDisable() override;
    void storedFields(Fields& f) override { f(leastSize, clickSound); }

private:
    static inline Handle<UiRoot> current_;
};

namespace uikit {

/// Joins the frame loop: fingers at its start, layout after the late calls.
void install();

/// 1 without a root.
float pixelsPerUnit();
/// The screen in UI units.
Rect screenRect();
/// From pixels off the bottom left corner to UI units off the middle.
Vec2 pixelToUnits(Vec2 pixel);

}  // namespace uikit
}  // namespace adeda

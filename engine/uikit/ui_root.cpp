/*
 * Ties the interface to the screen and the frame loop. The current root sets the scale between
 * pixels and UI units, which the free functions use for their conversions, falling back to one
 * pixel a unit without a root.
 */
#include "engine/uikit/ui_root.h"

#include "engine/platform/application.h"
#include "engine/scene/loop.h"
#include "engine/uikit/finger_router.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/ui_layout.h"
#include "engine/uikit/widget_canvas.h"

namespace adeda {

ADEDA_COMPONENT(UiRoot);

namespace {

// A minimised window reports no size.
Vec2 screenPixels() {
    return {std::max(screen::width(), 1), std::max(screen::height(), 1)};
}

}  // namespace

int UiRoot::activeHeight() const {
    return roundToInt(screenPixels().y / pixelsPerUnit());
}

float UiRoot::pixelSizeAdjustment() const {
    return 1 / pixelsPerUnit();
}

float UiRoot::pixelsPerUnit() const {
    const Vec2 fit = screenPixels() / leastSize;
    // The smaller ratio makes both sides fit: 1920 by 1080 over 1200 by 720 gives 1.6 and 1.5, so
    // the scale is 1.5 and the screen shows 1280 by 720 units.
    return std::min(fit.x, fit.y);
}

void UiRoot::onEnable() {
    if (!current_) current_ = this;
}

void UiRoot::onDisable() {
    // Another root going away must not clear the current one.
    if (current_.get() == this) current_ = nullptr;
}

namespace uikit {

void install() {
    // The router lives inside the callback, so its state lasts from frame to frame.
    loop::addSystem(loop::Stage::Input, [router = FingerRouter{}]() mutable { router.routeFingers(); });
    loop::addSystem(loop::Stage::Layout, [] {
        // The rebuild records positions as it finds them, so whatever moves objects has to run
        // before it.
        FollowTarget::followAll();
        UiLayout::rebuild();
    });
    render::addPainter(&WidgetCanvas::paintAll);
}

float pixelsPerUnit() {
    const Handle<UiRoot> root = UiRoot::current();
    return root ? root->pixelsPerUnit() : 1;
}

Rect screenRect() {
    const Vec2 size = screenPixels() / pixelsPerUnit();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Vec2 pixelToUnits(Vec2 pixel) {
    return (pixel - screenPixels() / 2.0f) / pixelsPerUnit();
}

}  // namespace uikit
}  // namespace adeda

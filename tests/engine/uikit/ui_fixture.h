/*
 * Gives the interface tests a root with a panel, helpers to place widgets by plain rectangles, and
 * simulated fingers. Each finger action is fed to the input and followed by one frame, so its
 * effects can be checked as soon as the call returns. Bounds are read back by object name and
 * compared through IsAbout.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/ui_query.h"
#include "engine/uikit/ui_root.h"
#include "tests/support/engine_test.h"

namespace adeda {

/// A root and one full-screen panel. At the default 1280 by 720 a UI unit is a pixel.
class UiTest : public EngineTest {
protected:
    explicit UiTest(const Runtime::Options& options = {}) : EngineTest(options) {}

    /// `area` is measured from the container's bottom left corner.
    template <class Kind = Widget>
    static Handle<Kind> addWidget(SceneObject& parent, const std::string& name, Rect area) {
        return parent.addChild(name)->add<Kind>([&](Kind& widget) {
            // All four sides are measured from the left or bottom edge, so the area keeps its size
            // and place when the container grows.
            widget.leftAnchor = {0, area.x};
            widget.rightAnchor = {0, area.x + area.width};
            widget.bottomAnchor = {0, area.y};
            widget.topAnchor = {0, area.y + area.height};
        });
    }

    // Throws if no such widget can be located, which fails the test at once.
    static Rect boundsOf(const std::string& name) { return uikit::locate(name).value().bounds; }

    void fingerDown(int id, Vec2 pixel) {
        input::feed::fingerDown(id, pixel);
        runFrames(1);
    }
    void fingerMove(int id, Vec2 pixel) {
        input::feed::fingerMove(id, pixel);
        runFrames(1);
    }
    void fingerUp(int id) {
        input::feed::fingerUp(id);
        runFrames(1);
    }
    void tap(Vec2 pixel) {
        fingerDown(0, pixel);
        fingerUp(0);
    }

    Handle<UiRoot> root = spawn<UiRoot>("root");
    // Initialised from root, so it has to stay below it. Being a plain reference, it is valid only
    // while the panel's object lives.
    SceneObject& screenPanel = root->object().addChild("panel")->add<Panel>()->object();
};

MATCHER_P(IsAbout, rect, "") {
    const Vec4 difference{arg.x - rect.x, arg.y - rect.y, arg.width - rect.width, arg.height - rect.height};
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    // The four differences count together: 0.3 in each makes 0.6 and is refused.
    return length(difference) < 0.5f;
}

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Keeps its object, a widget that is not anchored, over a place in the world as the main camera sees it.
class FollowTarget : public Component {
public:
    Handle<SceneObject> target;
    Vec3 worldOffset;
    /// Conceals the widget while the target is out of view. Otherwise it waits at the screen's edge.
    bool hideOffScreen = false;
    /// How near that edge it goes, in UI units.
    Vec2 edgeMargin{40, 40};

    /// The owner's fade level, 0..1. It runs down by `fadeRate` a second unless the owner renews it.
    float showTime = 0;
    float fadeRate = 0;

    /// Goes to the target at once, rather than at the end of the frame.
    void start();
    bool isTargetOnScreen() const { return onScreen_; }

    /// Places every running follower. The layout calls it once the cameras have moved.
    static void followAll();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void storedFields(Fields& f) override { f(target, worldOffset, hideOffScreen, edgeMargin, fadeRate); }

private:
    static inline std::vector<Handle<FollowTarget>> running_;
    bool onScreen_ = false;
};

}  // namespace adeda

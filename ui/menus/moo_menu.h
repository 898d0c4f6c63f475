#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class MooBase;
class Tweenie;
class Vexa_Handler;

/// The base of every screen. A menu is an inactive child of the MooManager, named after its key, and grows
/// from nothing when it is shown. A direct child named "clickguard" widens with it to catch stray touches.
class MooMenu : public Component {
public:
    enum class stateType { state_down, popping_up, state_up, popping_down };

    static inline bool doAnimation = true;

    bool topBanner = true;
    bool bottomBanner = false;
    bool hideHUD = false;
    bool hideOthers = true;  ///< showing this menu hides the current one
    bool disableAnimation = false;
    bool isOverlay = false;  ///< the world runs on behind this menu
    float scaleSpeed = 8;

    std::string lastOpenedBy;  ///< the name of the menu that was current before
    bool popped_up_by_menu_manager = false;
    Handle<SceneObject> clickGuard;
    Handle<Vexa_Handler> adHolder;
    std::vector<Handle<MooBase>> notifyComponents;
    Handle<Tweenie> lastTweenie;

    stateType state() const { return _state; }
    void setState(stateType state);
    /// Popping up, or up.
    bool isShown() const { return _state == stateType::popping_up || _state == stateType::state_up; }

    virtual void safeStart();
    virtual void buttonPressed(std::string_view inString);
    virtual void safePoppingUp() {}
    /// Each frame while fully up.
    virtual void safeUpdate();
    virtual void safeFixedUpdate() {}
    virtual void didPopUp();
    virtual void didPopDown(bool forced);
    virtual void popUp();
    /// `forced` skips the animation, from any state.
    virtual void popDown(bool forced);

    void checkSubComponents();
    void populateSubComponents(SceneObject& inTransform);
    void registerSubComponent(Handle<MooBase> inBase);
    void tweenMe(float start, float end);
    void clearTweenie();
    void scaleCallback(float inScale) { setScale(inScale, inScale); }
    void callback_clickguard(float inVal);
    Vec2 getScale() const;
    void setScale(float inX, float inY);
    void updateAdMob() const;

    void storedFields(Fields& f) override {
        f(topBanner, bottomBanner, hideHUD, hideOthers, disableAnimation, isOverlay, scaleSpeed);
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onMessage(Message& m) override;

protected:
    /// After popUp, for a screen that is there at once but still shrinks away.
    void skipGrowing();
    /// Lays out the panel on the menu's own object anew.
    void updatePanelAnchors() const;

private:
    void widenClickGuard();
    void finishPoppingUp();
    void finishPoppingDown();

    stateType _state = stateType::state_down;
};

}  // namespace adeda

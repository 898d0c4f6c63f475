/*
 * Runs a menu through its states and tells the registered parts about each change. popUp and
 * popDown start a tween that writes the object's scale; onFrame reads that scale back and, once it
 * is close enough to the end, settles the state and calls didPopUp or didPopDown. The scale is
 * therefore the signal between tween and menu. Subclasses hook in through the virtual methods, and
 * didPopUp and didPopDown run after the state has changed.
 */
#include "ui/menus/moo_menu.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/uikit/panel.h"
#include "services/ads/ad_handler.h"
#include "services/promotion/vexa_handler.h"
#include "ui/menus/moo_base.h"
#include "ui/menus/tweenie.h"

namespace adeda {

ADEDA_COMPONENT(MooMenu);

namespace {

// A scale beyond these counts as all the way up, or down.
constexpr float kNearlyUp = 0.99f;
constexpr float kNearlyDown = 0.01f;
constexpr float kClickGuardSpeed = 4;

/// A tween may outlive its menu.
Tweenie::callBackMethod whileAlive(Handle<MooMenu> menu, void (MooMenu::*method)(float)) {
    return [menu, method](float value) {
        if (menu) ((*menu).*method)(value);
    };
}

}  // namespace

void MooMenu::onFirstFrame() {
    checkSubComponents();
    safeStart();
}

void MooMenu::onFrame() {
    if (!popped_up_by_menu_manager) object().setActive(false);
    // Settling comes first, so a menu that reaches full size gets safeUpdate in this same frame,
    // not one more safePoppingUp.
    if (_state == stateType::popping_up) finishPoppingUp();
    if (_state == stateType::popping_down) finishPoppingDown();

    if (_state == stateType::popping_up) {
        safePoppingUp();
    } else if (_state == stateType::state_up) {
        safeUpdate();
    }
}

void MooMenu::onPhysicsStep() {
    if (_state == stateType::state_up) safeFixedUpdate();
}

void MooMenu::onMessage(Message& m) {
    m.answer("buttonPressed", this, &MooMenu::buttonPressed);
}

void MooMenu::safeStart() {
    log::info("Unhandled safeStart() on " + name());
}

void MooMenu::buttonPressed(std::string_view inString) {
    log::info("Unhandled buttonpress() on {} ({})", name(), inString);
}

void MooMenu::safeUpdate() {
    log::info("unhandled safeupdate " + name());
}

void MooMenu::setState(stateType state) {
    _state = state;
    // The loop walks a copy because a listener may register another part while it is being told,
    // which could reallocate the list.
    for (const Handle<MooBase> listener : std::vector(notifyComponents)) {
        if (!listener) continue;
        switch (state) {
            case stateType::state_down: listener->parentPoppedDown(); break;
            case stateType::popping_up: listener->parentPoppingUp(); break;
            case stateType::state_up: listener->parentPoppedUp(); break;
            case stateType::popping_down: listener->parentPoppingDown(false); break;
        }
    }
}

void MooMenu::popUp() {
    if (isShown()) return;
    checkSubComponents();
    widenClickGuard();
    if (adHolder) adHolder->unset();
    updateAdMob();

    setState(stateType::state_down);
    // An old shrinking tween must go before the scale is set, or it would write over it. The scale
    // in turn is set before the object is switched on, so the menu does not appear at its former
    // size.
    clearTweenie();
    scaleCallback(disableAnimation ? 1 : 0);
    setState(stateType::popping_up);
    object().setActive(true);
    if (!disableAnimation) tweenMe(0, 1);
}

void MooMenu::skipGrowing() {
    clearTweenie();
    setScale(1, 1);
}

void MooMenu::finishPoppingUp() {
    const Vec2 scale = getScale();
    // The tween overshoots, so an axis at 0.995 and one at 1.2 both become exactly 1, which lets
    // the comparison below be exact.
    setScale(scale.x > kNearlyUp ? 1 : scale.x, scale.y > kNearlyUp ? 1 : scale.y);
    if (getScale() != Vec2{1, 1}) return;
    setState(stateType::state_up);
    didPopUp();
}

void MooMenu::didPopUp() {
    clearTweenie();
}

void MooMenu::popDown(bool forced) {
    if (isShown()) {
        setState(stateType::popping_down);
        tweenMe(1, 0);
    }
    // A forced call goes on to state_down at once, so the parts of a shown menu hear of popping
    // down and of being down in one call, and didPopDown removes the tween just started.
    if (!forced) return;
    setState(stateType::state_down);
    didPopDown(true);
}

void MooMenu::finishPoppingDown() {
    if (!disableAnimation) {
        const Vec2 scale = getScale();
        setScale(scale.x < kNearlyDown ? 0 : scale.x, scale.y < kNearlyDown ? 0 : scale.y);
        if (getScale() != Vec2{0, 0}) return;
    }
    setState(stateType::state_down);
    didPopDown(false);
}

void MooMenu::didPopDown(bool /*forced*/) {
    object().setActive(false);
    clearTweenie();
}

void MooMenu::checkSubComponents() {
    for (const Handle<SceneObject> child : object().children()) {
        const std::string childName = text::lower(child->name());
        const Handle<Vexa_Handler> advert = child->get<Vexa_Handler>();
        if (childName == "clickguard") {
            clickGuard = child;
            callback_clickguard(doAnimation ? 0 : 2);
        }
        if (advert || childName == "adholder" || childName == "vexa_advert") adHolder = advert;
    }
    populateSubComponents(object());
}

void MooMenu::populateSubComponents(SceneObject& inTransform) {
    // Inactive parts are included because popUp searches before it switches the menu's object on.
    for (const Handle<MooBase> part : inTransform.getAllInChildren<MooBase>(Inactive::Include)) {
        registerSubComponent(part);
    }
}

void MooMenu::registerSubComponent(Handle<MooBase> inBase) {
    // popUp searches again each time, so without this test a part would be listed, and notified,
    // twice.
    if (!holds(notifyComponents, inBase)) notifyComponents.push_back(inBase);
}

void MooMenu::widenClickGuard() {
    if (!clickGuard || !doAnimation) return;
    // This tween is not kept in lastTweenie, so clearTweenie does not stop it.
    Tweenie::makeTweenie()->tween(0, 1, whileAlive(this, &MooMenu::callback_clickguard), true,
                                  kClickGuardSpeed, "clickguard:" + name());
}

void MooMenu::callback_clickguard(float inVal) {
    if (clickGuard) clickGuard->setLocalScale({inVal, 1, 1});
}

void MooMenu::tweenMe(float start, float end) {
    clearTweenie();
    if (!doAnimation) return;
    lastTweenie = Tweenie::makeTweenie()->tween(start, end, whileAlive(this, &MooMenu::scaleCallback), false,
                                                scaleSpeed, "");
}

void MooMenu::clearTweenie() {
    if (lastTweenie) destroyNow(lastTweenie->object());
}

Vec2 MooMenu::getScale() const {
    return Vec2(object().localScale());
}

void MooMenu::setScale(float inX, float inY) {
    object().setLocalScale({inX, inY, 1});
}

void MooMenu::updateAdMob() const {
    // With both banners set the top one wins, as only topBanner is passed on.
    if (topBanner || bottomBanner) return AdHandler::showAdvert(topBanner, true);
    AdHandler::hideAdvert();
}

void MooMenu::updatePanelAnchors() const {
    if (const Handle<Panel> panel = get<Panel>()) panel->updateAnchors();
}

}  // namespace adeda

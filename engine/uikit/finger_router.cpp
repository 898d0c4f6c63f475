/*
 * Matches the frame's fingers by id to a list of touches and turns their changes into press, click
 * and scroll calls. Touches whose finger has vanished are dropped first, then each finger lands,
 * moves or lifts, and the wheel comes last. A touch holds the widget it presses and the scroll
 * view around it. Once it scrolls it holds no widget, so lifting it clicks nothing.
 */
#include "engine/uikit/finger_router.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/uikit/button.h"
#include "engine/uikit/scroll_view.h"
#include "engine/uikit/ui_layout.h"
#include "engine/uikit/ui_root.h"

namespace adeda {
namespace {

// UI units.
constexpr float kScrollThreshold = 14;
constexpr float kClickSlack = 24;
constexpr float kWheelStep = 220;

bool isSlidable(Handle<Widget> widget) {
    const Handle<Button> button = widget ? widget->get<Button>() : nullptr;
    return button && button->slidable;
}

Handle<ScrollView> scrollViewAround(Handle<Widget> widget) {
    return widget ? widget->object().getInParents<ScrollView>() : nullptr;
}

void sendPress(Widget& widget, bool pressed) {
    widget.object().forEach<PressListener>([pressed](PressListener& listener) { listener.onPress(pressed); });
}

void turnWheel() {
    if (input::wheel() == 0) return;
    if (const Handle<ScrollView> view = scrollViewAround(UiLayout::touchableAt(input::pointerPosition()))) {
        view->nudge(input::wheel() * kWheelStep);
    }
}

}  // namespace

void FingerRouter::routeFingers() {
    endVanishedTouches();
    for (const Finger& finger : input::fingers()) {
        const auto touch = std::ranges::find(touches_, finger.id, &Touch::fingerId);
        if (touch == touches_.end()) {
            if (finger.phase == Finger::Phase::Began) land(finger);
        } else if (finger.phase == Finger::Phase::Ended) {
            lift(*touch, finger);
            touches_.erase(touch);
        } else {
            move(*touch, finger);
        }
    }
    turnWheel();
}

// A finger that is gone without having ended must not leave its control held.
void FingerRouter::endVanishedTouches() {
    const std::span<const Finger> fingers = input::fingers();
    for (auto touch = touches_.begin(); touch != touches_.end();) {
        if (std::ranges::find(fingers, touch->fingerId, &Finger::id) != fingers.end()) {
            ++touch;
            continue;
        }
        letGo(*touch);
        touch = touches_.erase(touch);
    }
}

void FingerRouter::land(const Finger& finger) {
    const Handle<Widget> widget = UiLayout::touchableAt(finger.position);
    // Such a finger gets no touch, so it is ignored until it lands anew, even if it moves onto a
    // widget.
    if (!widget) return;
    touches_.push_back({finger.id, finger.position, nullptr, scrollViewAround(widget)});
    press(touches_.back(), widget);
}

void FingerRouter::move(Touch& touch, const Finger& finger) {
    if (isSlidable(touch.pressed)) slide(touch, finger.position);
    if (!touch.scrollView) return;
    // Only sideways travel from the landing point counts. At 2 pixels a unit, 30 pixels make 15
    // units, which is past the threshold of 14.
    const float travel = std::abs(finger.position.x - touch.landedAt.x) / uikit::pixelsPerUnit();
    if (!touch.scrolling && travel > kScrollThreshold) {
        // Comes before scrolling is set, because letGo() on a scrolling touch would also release
        // the scroll view.
        letGo(touch);
        touch.scrolling = true;
    }
    // The view is tested again because letGo() may have run listeners in between.
    if (touch.scrolling && touch.scrollView)
        touch.scrollView->drag(finger.movement.x / uikit::pixelsPerUnit());
}

void FingerRouter::slide(Touch& touch, Vec2 pixel) {
    const Handle<Widget> beneath = UiLayout::touchableAt(pixel);
    // Over a gap or a control that is not slidable, the finger keeps the button it had.
    if (beneath == touch.pressed || !isSlidable(beneath)) return;
    letGo(touch);
    press(touch, beneath);
}

void FingerRouter::lift(Touch& touch, const Finger& finger) {
    // The last movement counts too: it may slide to another button, or begin a scroll that cancels
    // the click.
    move(touch, finger);
    const Handle<Widget> widget = touch.pressed;
    const PlacedWidget* placed = UiLayout::find(widget);
    const bool clicked = placed && placed->covers(finger.position, kClickSlack);
    letGo(touch);
    // While another finger still holds the widget there is no click, so of two fingers on one
    // button only the last to lift can click it.
    if (clicked && widget && !isHeld(widget)) {
        log::info("Clicked " + widget->name());
        widget->object().forEach<ClickListener>([](ClickListener& listener) { listener.onClick(); });
    }
}

void FingerRouter::press(Touch& touch, Handle<Widget> widget) {
    // Asked before this touch takes the widget, or the touch would find itself and no press would
    // ever be sent.
    const bool first = !isHeld(widget);
    touch.pressed = widget;
    if (first && widget) sendPress(*widget, true);
}

void FingerRouter::letGo(Touch& touch) {
    if (touch.scrolling && touch.scrollView) touch.scrollView->release();
    // Emptied before isHeld() looks, or this touch would count as a holder and the widget would
    // stay pressed.
    const Handle<Widget> widget = std::exchange(touch.pressed, nullptr);
    if (widget && !isHeld(widget)) sendPress(*widget, false);
}

bool FingerRouter::isHeld(Handle<Widget> widget) const {
    return std::ranges::find(touches_, widget, &Touch::pressed) != touches_.end();
}

}  // namespace adeda

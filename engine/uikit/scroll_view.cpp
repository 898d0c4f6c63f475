#include "engine/uikit/scroll_view.h"

#include "engine/uikit/widget.h"

namespace adeda {

ADEDA_COMPONENT(ScrollView);

namespace {

constexpr float kGlideRate = 9;         // a second
constexpr float kArrival = 0.25f;       // UI units
constexpr float kFlingTime = 0.22f;     // a released row goes as far as the finger would have in this time
constexpr float kOverdragGive = 0.35f;  // how much of a drag past an end the row follows
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

void ScrollView::centerOn(const SceneObject& item) {
    const Handle<Widget> view = get<Widget>();
    if (!content || !view || held_) return;
    // Summed from local positions, because a menu that is popping up has no scale to divide by.
    float x = 0;
    for (const SceneObject* step = &item; step && step != content.get(); step = step->parent().get()) {
        x += step->localPosition().x;
    }
    goal_ = view->localRect().centre().x - x;
}

void ScrollView::drag(float distance) {
    const Range range = offsetRange();
    const bool pastEnd = offset() < range.least || offset() > range.most;
    setOffset(offset() + distance * (pastEnd ? kOverdragGive : 1));
    if (time::unscaledDelta() > 0) speed_ = lerp(speed_, distance / time::unscaledDelta(), kSpeedSmoothing);
    held_ = true;
}

void ScrollView::release() {
    goal_ = offset() + speed_ * kFlingTime;
    speed_ = 0;
    held_ = false;
}

void ScrollView::nudge(float distance) {
    goal_ = goal_.value_or(offset()) + distance;
}

void ScrollView::onFrame() {
    if (held_ || !content) return;
    const Range range = offsetRange();
    const float goal = clamp(goal_.value_or(offset()), range.least, range.most);
    if (std::abs(goal - offset()) < kArrival) {
        setOffset(goal);
        goal_.reset();
        return;
    }
    goal_ = goal;
    setOffset(lerp(offset(), goal, 1 - std::exp(-kGlideRate * time::unscaledDelta())));
}

void ScrollView::onDisable() {
    held_ = false;
    speed_ = 0;
}

// A row shorter than the view sits in its middle.
ScrollView::Range ScrollView::offsetRange() const {
    const Handle<Widget> view = get<Widget>();
    if (!content || !view) return {};
    float left = INFINITY;
    float right = -INFINITY;
    for (int i = 0; i < content->childCount(); ++i) {
        const Handle<Widget> item = content->child(i)->get<Widget>();
        if (!item || !item->object().activeSelf()) continue;
        const float edge = item->object().localPosition().x + item->localRect().x;
        left = std::min(left, edge - margin);
        right = std::max(right, edge + item->size().x + margin);
    }
    if (left > right) return {};
    const Rect window = view->localRect();
    const Range range{window.x + window.width - right, window.x - left};
    const float middle = (range.least + range.most) / 2;
    return range.least <= range.most ? range : Range{middle, middle};
}

float ScrollView::offset() const {
    return content ? content->localPosition().x : 0;
}

void ScrollView::setOffset(float offset) {
    if (content && offset != this->offset())
        content->setLocalPosition({offset, content->localPosition().y, 0});
}

}  // namespace adeda

/*
 * Turns a widget's four anchors into its size and local position. The container is settled first,
 * from the outermost down, and the inputs last applied are kept so that unchanged ones leave the
 * object alone.
 */
#include "engine/uikit/widget.h"

#include "engine/uikit/ui_layout.h"
#include "engine/uikit/ui_root.h"

namespace adeda {

ADEDA_COMPONENT(Widget);

void Widget::onEnable() {
    followAnchors(settledContainerRect());
}

void Widget::updateAnchors() {
    // Applies even unchanged inputs, and so undoes moves made by hand.
    if (anchored) applyAnchors(settledContainerRect());
}

void Widget::clearAnchors() {
    // Takes in pending anchor changes before they stop counting.
    followAnchors(settledContainerRect());
    anchored = false;
}

bool Widget::isVisible() const {
    return isRunning() && !concealed_ && alpha() > kLeastVisibleAlpha;
}

Rect Widget::settledContainerRect() {
    const Handle<SceneObject> parent = object().parent();
    const Handle<Widget> container = parent ? parent->getInParents<Widget>() : nullptr;
    if (!container) return uikit::screenRect();
    container->followAnchors(container->settledContainerRect());
    return container->localRect();
}

void Widget::followAnchors(const Rect& container) {
    const AnchorInputs inputs{container, {leftAnchor, rightAnchor, bottomAnchor, topAnchor}};
    if (anchored && applied_ != inputs) applyAnchors(container);
}

void Widget::applyAnchors(const Rect& container) {
    const auto x = [&](Anchor edge) { return container.x + container.width * edge.relative + edge.absolute; };
    const auto y = [&](Anchor edge) {
        return container.y + container.height * edge.relative + edge.absolute;
    };
    const Vec2 corner{x(leftAnchor), y(bottomAnchor)};
    size_ = glm::max(Vec2{x(rightAnchor), y(topAnchor)} - corner, Vec2{0, 0});
    // In a container from -100 to 100, edges 10 units inside give a corner at -90 and a width of
    // 180; a pivot of 0.5 puts the object at 0.
    object().setLocalPosition(Vec3{corner + pivot * size_, 0});
    applied_ = {container, {leftAnchor, rightAnchor, bottomAnchor, topAnchor}};
}

}  // namespace adeda

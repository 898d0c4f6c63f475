/*
 * Flattens the trees of widgets into one list in drawing order. A rebuild walks down from the
 * outermost panels, lowest depth first, and hands position, container, clip and colour from parent
 * to child. Because the last entry is the topmost, a search for what lies under a finger runs
 * backwards. Entries stay as they are until the next rebuild, even if their widgets change or go
 * away.
 */
#include "engine/uikit/ui_layout.h"

#include "engine/platform/application.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/ui_root.h"

namespace adeda {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressedShade = 0.78f;
constexpr float kStillTolerance = 0.05f;  // pixels a frame

// Seen straight on: a turn about X or Y foreshortens, and half a turn mirrors.
PixelFrame nestedFrame(const PixelFrame& outer, Vec3 position, Quat rotation, Vec3 scale) {
    return {outer.toPixel(Vec2{position}), outer.along(Vec2{rotation * kRight} * scale.x),
            outer.along(Vec2{rotation * kUp} * scale.y)};
}

// Shifts the origin so that the centre keeps its pixel: at factor 0.93, a centre 10 units out gets
// an origin 0.7 further along, and 0.7 + 9.3 is 10 again.
PixelFrame scaledAbout(const PixelFrame& frame, Vec2 centre, float factor) {
    return {frame.toPixel(centre * (1 - factor)), frame.xAxis * factor, frame.yAxis * factor};
}

PixelFrame frameOfParent(const SceneObject& object) {
    // World zero is the middle of the screen. The panel's own pose is left out here, since
    // placeTree adds it.
    const float scale = uikit::pixelsPerUnit();
    const PixelFrame world{Vec2{screen::width(), screen::height()} / 2.0f, {scale, 0}, {0, scale}};
    const Handle<SceneObject> parent = object.parent();
    return parent ? nestedFrame(world, parent->position(), parent->rotation(), parent->worldScale()) : world;
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    // Rectangles that miss each other give an empty one rather than a negative size.
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

bool nearlySame(const Rect& a, const Rect& b) {
    return distance(a.centre(), b.centre()) < kStillTolerance &&
           std::abs(a.width - b.width) < kStillTolerance && std::abs(a.height - b.height) < kStillTolerance;
}

bool isOutermost(const Panel& panel) {
    // Starting at the parent keeps a panel from finding itself. Nested panels are left out because
    // the walk from the outer one reaches them; listing them too would place them twice.
    const Handle<SceneObject> parent = panel.object().parent();
    return !parent || !parent->getInParents<Panel>();
}

std::vector<Handle<Panel>> outermostPanelsByDepth() {
    std::vector<Handle<Panel>> panels;
    for (const Handle<Panel> panel : Panel::running()) {
        if (panel && isOutermost(*panel)) panels.push_back(panel);
    }
    // Stable, so panels of equal depth keep their running order instead of swapping from frame to
    // frame.
    std::ranges::stable_sort(panels, {}, [](Handle<Panel> panel) { return panel->depth; });
    return panels;
}

}  // namespace

std::optional<Vec2> PixelFrame::toLocal(Vec2 pixel) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Scaled to zero or turned edge-on, the axes span no area and no single local point belongs to
    // a pixel.
    if (std::abs(area) < 1e-8f) return std::nullopt;
    const Vec2 offset = pixel - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
}

Rect PixelFrame::boundsOf(const Rect& local) const {
    // The absolute axes give the upright box around a turned rectangle: 100 by 100 turned by 45
    // degrees, at one pixel a unit, gives about 141 by 141.
    const Vec2 size = glm::abs(xAxis) * local.width + glm::abs(yAxis) * local.height;
    const Vec2 corner = toPixel(local.centre()) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

bool PlacedWidget::reachesScreen() const {
    return bounds.x <= clip.x + clip.width && clip.x <= bounds.x + bounds.width &&
           bounds.y <= clip.y + clip.height && clip.y <= bounds.y + bounds.height;
}

bool PlacedWidget::covers(Vec2 pixel, float slack) const {
    // The widget may have been destroyed or disabled since the rebuild. Slack does not reach past
    // the clip, which is tested with the bare pixel.
    if (!widget || !widget->isRunning() || !clip.contains(pixel)) return false;
    const Rect rect = widget->localRect();
    // Tested in the widget's own space, so a turned widget is hit in its true shape and not in its
    // bounds.
    const std::optional<Vec2> local = frame.toLocal(pixel);
    return local &&
           Rect{rect.x - slack, rect.y - slack, rect.width + 2 * slack, rect.height + 2 * slack}.contains(
               *local);
}

void UiLayout::rebuild() {
    // Ends the life of the pointers that find has handed out.
    placed_.clear();
    const Rect wholeScreen{0, 0, static_cast<float>(screen::width()), static_cast<float>(screen::height())};
    for (const Handle<Panel> panel : outermostPanelsByDepth()) {
        placeTree(panel->object(),
                  {frameOfParent(panel->object()), panel->settledContainerRect(), wholeScreen, kWhite});
    }
}

// `around` is a copy, so what one child changes never reaches its siblings.
void UiLayout::placeTree(SceneObject& object, Surroundings around) {
    Widget* const widget = object.get<Widget>().get();
    // Must come before the frame is nested, because the anchors set the local position read there.
    if (widget) widget->followAnchors(around.container);
    around.frame =
        nestedFrame(around.frame, object.localPosition(), object.localRotation(), object.localScale());

    if (widget) {
        around.inherited.a *= widget->entranceAlpha_;
        // Leaves out the whole subtree. A merely disabled widget goes on instead: it is not
        // placed, but still passes its alpha, container and effects down.
        if (widget->concealed_ || around.inherited.a * widget->alpha() <= kLeastVisibleAlpha) return;
        around.container = widget->localRect();
        const float sunk = widget->pressedLook_;
        const float scale = lerp(1, kPressedScale, sunk) * widget->entranceScale_;
        // Moved before scaling, so the offset counts in unscaled units.
        around.frame.origin += around.frame.along(widget->entranceOffset_);
        around.frame = scaledAbout(around.frame, around.container.centre(), scale);
        around.inherited = around.inherited.shaded(lerp(1, kPressedShade, sunk));
        if (widget->enabled()) place(*widget, around);
        // Only after placing, so the widget's entry does not carry its own alpha as inherited. The
        // clip below waits too: a panel does not clip itself.
        around.inherited.a *= clamp01(widget->alpha());
        if (const auto* panel = dynamic_cast<const Panel*>(widget); panel && panel->clipsChildren) {
            // A turned panel clips to its upright bounds. Nested clips can only narrow.
            around.clip = overlap(around.clip, around.frame.boundsOf(around.container));
            around.clipped = true;
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        SceneObject& child = *object.child(i);
        if (child.activeSelf()) placeTree(child, around);
    }
}

void UiLayout::place(Widget& widget, const Surroundings& around) {
    const Rect bounds = around.frame.boundsOf(around.container);
    // Compared before the stored values are overwritten. A widget that missed the previous frame
    // is not still, even at the same spot. A second rebuild within one frame would find none
    // still.
    const bool still =
        widget.lastPlacedFrame_ == time::frameCount() - 1 && nearlySame(bounds, widget.lastScreenRect_);
    widget.lastScreenRect_ = bounds;
    widget.lastPlacedFrame_ = time::frameCount();
    placed_.push_back({widget, around.frame, bounds, around.clip, around.inherited, around.clipped, still});
}

const PlacedWidget* UiLayout::find(Handle<Widget> widget) {
    const auto found = std::ranges::find(placed_, widget, &PlacedWidget::widget);
    // The pointer holds until the next rebuild. A null handle is refused, as it might match an
    // entry whose widget is gone.
    return widget && found != placed_.end() ? &*found : nullptr;
}

Handle<Widget> UiLayout::touchableAt(Vec2 pixel) {
    for (auto entry = placed_.rbegin(); entry != placed_.rend(); ++entry) {
        if (entry->widget && entry->widget->touchable && entry->covers(pixel)) return entry->widget;
    }
    return {};
}

}  // namespace adeda

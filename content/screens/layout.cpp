/*
 * Turns the screen-building calls into scene objects with anchored widgets. A Place holds four
 * edges, each a fraction of the container plus an offset in UI units, and at, row and bottomRow
 * compute them. Apart from holder, Node's adding methods go through addWidget, which creates the
 * child and copies the edges. The changing methods act on the object behind the handle and return
 * the node, so calls can be chained.
 */
#include "content/screens/layout.h"

#include "content/recipe.h"
#include "content/screens/art/asset_names.h"
#include "content/screens/art/colors.h"
#include "engine/uikit/color_widget.h"
#include "engine/uikit/font.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/sprite_atlas.h"

namespace adeda::content {
namespace {

// Ems.
constexpr float kOutlineWidth = 0.06f;
constexpr float kShadowDrop = 0.07f;

// Gives the near and far edge on one axis, both measured from `spot`. An offset of 20 and a length
// of 100 give 20 to 120 at spot 0, -30 to 70 at 0.5, and -120 to -20 at 1, where the sign flips so
// that a positive offset still goes inwards.
std::pair<Anchor, Anchor> edgesAlong(float spot, float offset, float length) {
    const float near = (spot == 1 ? -offset : offset) - spot * length;
    return {{spot, near}, {spot, near + length}};
}

}  // namespace

// The fractions stay as they are, so an edge keeps following the container. Negative amounts
// enlarge the box.
Place Place::inset(float fromLeft, float fromTop, float fromRight, float fromBottom) const {
    return {{left.relative, left.absolute + fromLeft},
            {right.relative, right.absolute - fromRight},
            {bottom.relative, bottom.absolute + fromBottom},
            {top.relative, top.absolute - fromTop}};
}

// Opposite edges get opposite insets, which keeps the size: {0, -30} lowers both top and bottom by
// 30.
Place Place::moved(Vec2 offset) const {
    return inset(offset.x, -offset.y, -offset.x, offset.y);
}

Place at(Vec2 spot, Vec2 offset, Vec2 size) {
    const auto [left, right] = edgesAlong(spot.x, offset.x, size.x);
    const auto [bottom, top] = edgesAlong(spot.y, offset.y, size.y);
    return {left, right, bottom, top};
}

// Both edges hang from the top: row(24, 48) puts them at -24 and -72.
Place row(float fromTop, float height, float sideMargin) {
    return {{0, sideMargin}, {1, -sideMargin}, {1, -fromTop - height}, {1, -fromTop}};
}

Place bottomRow(float fromBottom, float height, float sideMargin) {
    return {{0, sideMargin}, {1, -sideMargin}, {0, fromBottom}, {0, fromBottom + height}};
}

// Defined here and not in the header, so other source files cannot instantiate it; a new kind of
// widget needs a method in this one.
template <class Kind>
Handle<Kind> Node::addWidget(const std::string& name, const Place& place) const {
    const Handle<Kind> widget = object_->addChild(name)->add<Kind>();
    widget->leftAnchor = place.left;
    widget->rightAnchor = place.right;
    widget->bottomAnchor = place.bottom;
    widget->topAnchor = place.top;
    return widget;
}

Node Node::holder(const std::string& name) const {
    return Node{object_->addChild(name)};
}

Node Node::group(const std::string& name, const Place& place) const {
    return Node{addWidget<Widget>(name, place)->object()};
}

Node Node::panel(const std::string& name, int depth) const {
    const Handle<Panel> panel = addWidget<Panel>(name, kWhole);
    panel->depth = depth;
    return Node{panel->object()};
}

Node Node::clipped(const std::string& name, const Place& place) const {
    const Handle<Panel> panel = addWidget<Panel>(name, place);
    panel->clipsChildren = true;
    return Node{panel->object()};
}

Node Node::sprite(const std::string& spriteName, const Place& place, Color tint) const {
    const Handle<SpriteWidget> sprite = addWidget<SpriteWidget>(spriteName, place);
    sprite->atlas = resource<SpriteAtlas>(ui_art::kAtlas);
    sprite->setSpriteName(spriteName);
    // Alpha is split off: a tint with alpha 0.92 becomes an opaque colour and an opacity of 0.92.
    sprite->setColor(tint.withAlpha(1));
    sprite->opacity = tint.a;
    return Node{sprite->object()};
}

Node Node::texture(const std::string& name, Ref<Texture> texture, const Place& place,
                   TextureWidget::Shape shape) const {
    const Handle<TextureWidget> widget = addWidget<TextureWidget>(name, place);
    widget->setTexture(std::move(texture));
    widget->shape = shape;
    return Node{widget->object()};
}

Node Node::fill(const std::string& name, const Place& place, Color color) const {
    return fadeDown(name, place, color, color);
}

Node Node::fadeDown(const std::string& name, const Place& place, Color from, Color to) const {
    const Handle<ColorWidget> widget = addWidget<ColorWidget>(name, place);
    // Taken together with fadeAcross, the corners run bottom left, top left, top right, bottom
    // right.
    widget->cornerColors = {to, from, from, to};
    return Node{widget->object()};
}

Node Node::fadeAcross(const std::string& name, const Place& place, Color from, Color to) const {
    const Handle<ColorWidget> widget = addWidget<ColorWidget>(name, place);
    widget->cornerColors = {from, from, to, to};
    return Node{widget->object()};
}

Node Node::label(const std::string& name, const std::string& text, const TextStyle& style,
                 const Place& place) const {
    const Handle<Label> label = addWidget<Label>(name, place);
    label->font = resource<Font>(style.font);
    label->fontSize = style.size;
    label->alignment = style.alignment;
    label->overflow = style.overflow;
    label->setColor(style.color);
    label->setText(text);
    if (style.outlined) {
        label->outlineColor = hue::kInk;
        label->outlineWidth = kOutlineWidth;
        label->shadowDrop = kShadowDrop;
    }
    return Node{label->object()};
}

Node Node::named(const std::string& name) const {
    object_->setName(name);
    return *this;
}

Node Node::hidden() const {
    object_->setActive(false);
    return *this;
}

// Needs a widget on the object, so it does not suit a node fresh from holder().
Node Node::touchable() const {
    get<Widget>()->touchable = true;
    return *this;
}

Node Node::hollow() const {
    get<SpriteWidget>()->hollow = true;
    return *this;
}

// Replaces the whole local rotation, so a second call does not add to the first.
Node Node::tilted(float degrees) const {
    object_->setLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::loose(Vec2 position) const {
    Widget& widget = *get<Widget>();
    widget.anchored = false;
    // The size comes from the absolute offsets alone, so opposite edges must share a fraction:
    // at(kMiddle, {}, 48) gives 24 - (-24) = 48, but kWhole would give 0.
    widget.setSize({widget.rightAnchor.absolute - widget.leftAnchor.absolute,
                    widget.topAnchor.absolute - widget.bottomAnchor.absolute});
    // The offset given in the place is lost here; the argument replaces it.
    object_->setLocalPosition(Vec3{position, 0});
    return *this;
}

}  // namespace adeda::content

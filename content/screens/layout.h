// The words in which screens are written:
//
//     const Node card = screen.sprite("card", at(kMiddle, {0, 40}, {600, 320}), hue::kNight);
//     card.label("title", "Paused", kHeading, row(24, 48));
//
// Lengths are UI units. At least 1200 by 720 of them are on any screen.
#pragma once

#include <string>

#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "engine/uikit/texture_widget.h"

namespace adeda::content {

/// The edges of a widget in its container.
struct Place {
    Anchor left{0, 0};
    Anchor right{1, 0};
    Anchor bottom{0, 0};
    Anchor top{1, 0};

    /// Each edge moved inwards.
    Place inset(float fromLeft, float fromTop, float fromRight, float fromBottom) const;
    Place inset(float all) const { return inset(all, all, all, all); }
    /// Rightwards and upwards.
    Place moved(Vec2 offset) const;
};

// Spots of a container.
constexpr Vec2 kTopLeft{0, 1}, kTopMiddle{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeftMiddle{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRightMiddle{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottomMiddle{0.5f, 0}, kBottomRight{1, 0};

constexpr Place kWhole;
/// A box of fixed size whose own `spot` lies on that spot of the container. From an edge, `offset` counts
/// inwards; from a middle, rightwards or upwards.
Place at(Vec2 spot, Vec2 offset, Vec2 size);
inline Place at(Vec2 spot, Vec2 offset, float side) {
    return at(spot, offset, {side, side});
}
/// A strip across the container, that far below its top.
Place row(float fromTop, float height, float sideMargin = 0);
Place bottomRow(float fromBottom, float height, float sideMargin = 0);

struct TextStyle {
    const char* font = nullptr;
    float size = 0;
    Color color = kWhite;
    bool outlined = false;
    Vec2 alignment = kMiddle;
    Label::Overflow overflow = Label::Overflow::Shrink;

    constexpr TextStyle sized(float units) const {
        return {font, units, color, outlined, alignment, overflow};
    }
    constexpr TextStyle tinted(Color tint) const { return {font, size, tint, outlined, alignment, overflow}; }
    constexpr TextStyle withOutline() const { return {font, size, color, true, alignment, overflow}; }
    constexpr TextStyle aligned(Vec2 spot) const { return {font, size, color, outlined, spot, overflow}; }
    constexpr TextStyle wrapping() const {
        return {font, size, color, outlined, alignment, Label::Overflow::Wrap};
    }
    constexpr TextStyle spilling() const {
        return {font, size, color, outlined, alignment, Label::Overflow::Spill};
    }
};

/// An object of a screen being built. It converts to a handle of the object or of any component on it.
class Node {
public:
    explicit Node(Handle<SceneObject> object) : object_(object) {}

    // Each adds a child, drawn over those before it.

    /// No widget: its children are placed in this node's rectangle, and it can be moved as a whole.
    Node holder(const std::string& name) const;
    Node group(const std::string& name, const Place& place = kWhole) const;
    Node panel(const std::string& name, int depth) const;
    Node clipped(const std::string& name, const Place& place) const;
    Node sprite(const std::string& spriteName, const Place& place, Color tint = kWhite) const;
    Node texture(const std::string& name, Ref<Texture> texture, const Place& place,
                 TextureWidget::Shape shape) const;
    Node fill(const std::string& name, const Place& place, Color color) const;
    /// From `from` at the top or left to `to` at the other side.
    Node fadeDown(const std::string& name, const Place& place, Color from, Color to) const;
    Node fadeAcross(const std::string& name, const Place& place, Color from, Color to) const;
    Node label(const std::string& name, const std::string& text, const TextStyle& style,
               const Place& place = kWhole) const;

    // Each changes this node and returns it.

    Node named(const std::string& name) const;
    Node hidden() const;
    Node touchable() const;
    /// Of a sliced sprite: only its border is drawn.
    Node hollow() const;
    /// Anticlockwise.
    Node tilted(float degrees) const;
    /// Drops the anchors of a fixed-size widget that game code moves about, and puts it there.
    Node loose(Vec2 position = {}) const;

    template <class T>
    Handle<T> add() const {
        return object_->add<T>();
    }
    template <class T>
    Handle<T> get() const {
        return object_->get<T>();
    }
    template <class T>
    operator Handle<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object_;
        } else {
            return get<T>();
        }
    }
    SceneObject& object() const { return *object_; }

private:
    template <class Kind>
    Handle<Kind> addWidget(const std::string& name, const Place& place) const;

    Handle<SceneObject> object_;
};

}  // namespace adeda::content

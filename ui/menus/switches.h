// A screen's parts are optional, and are only touched when they change. These do both checks.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace adeda {

inline void setShown(Handle<SceneObject> object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

/// Shows or hides the component's whole object.
inline void setShown(Handle<Component> component, bool shown) {
    if (component) setShown(component->object(), shown);
}

inline void showOnly(std::span<const Handle<SceneObject>> objects, int index) {
    for (int i = 0; const Handle<SceneObject> object : objects) setShown(object, i++ == index);
}

template <class TextWidget, class Text>
void setText(Handle<TextWidget> label, const Text& text) {
    if (label) label->setText(text);
}

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Marks an object that stays hidden until some code displays it.
class ObjectHide : public Component {
public:
    /// What that code does first.
    static void removeFrom(SceneObject& object);
};

}  // namespace adeda

// Marks that a level author puts on objects.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Its object's mesh and light are for the author's eyes, and go when play begins.
class HideMesh : public Component {
public:
    void onFirstFrame() override;
};

/// Its object goes once `doSwich` is set.
class KSwitch : public Component {
public:
    static inline bool doSwich = false;

    void onFrame() override;
};

class RotateToPlayer : public Component {};

}  // namespace adeda

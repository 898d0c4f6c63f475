#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Pins its object to another without being its child.
class CamFixTo : public Component {
public:
    Handle<SceneObject> Pos;

    void storedFields(Fields& f) override { f(Pos); }
    void onLateFrame() override;
};

}  // namespace adeda

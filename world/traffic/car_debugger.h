#pragma once

#include "engine/scene/component.h"

namespace adeda {

class CVehicle;

/// Two markers that tell whether a world vehicle is shown, and whether at high detail.
class CarDebugger : public Component {
public:
    Handle<SceneObject> objEnabled;
    Handle<SceneObject> objSub;

    void storedFields(Fields& f) override { f(objEnabled, objSub); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    Handle<CVehicle> myCar;
};

}  // namespace adeda

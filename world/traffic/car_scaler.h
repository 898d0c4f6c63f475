#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

/// Grows a vehicle's model from nothing, so that it does not pop into view.
class CarScaler : public Component {
public:
    std::vector<Handle<SceneObject>> objectList;
    float scaleFactor = 0;

    void scaleObjects(const std::vector<Handle<SceneObject>>& inObjects);

    void onFrame() override;
};

}  // namespace adeda

#include "world/traffic/car_scaler.h"

namespace adeda {

ADEDA_COMPONENT(CarScaler);

namespace {

constexpr float kGrowthPerFrame = time::kPhysicsStep * 4;  // of what is still missing

}  // namespace

void CarScaler::scaleObjects(const std::vector<Handle<SceneObject>>& inObjects) {
    objectList = inObjects;
    scaleFactor = 0;
    setEnabled(true);
}

void CarScaler::onFrame() {
    if (objectList.empty() || scaleFactor >= 1) return;
    scaleFactor = lerp(scaleFactor, 1, kGrowthPerFrame);
    if (scaleFactor > 0.99f) scaleFactor = 1;
    for (const Handle<SceneObject> grown : objectList) {
        if (grown) grown->setLocalScale(Vec3(scaleFactor));
    }
    if (scaleFactor == 1) setEnabled(false);
}

}  // namespace adeda

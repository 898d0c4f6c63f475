#include "world/traffic/car_scaler.h"

#include <cmath>

#include "core/frame_ticker.h"

namespace adeda {

ADEDA_COMPONENT(CarScaler);

namespace {

constexpr float kGrowthPerFrame = time::kPhysicsStep * 4;  // of what is still missing, a frame of 60 a second

}  // namespace

void CarScaler::scaleObjects(const std::vector<Handle<SceneObject>>& inObjects) {
    objectList = inObjects;
    scaleFactor = 0;
    setEnabled(true);
}

void CarScaler::onFrame() {
    if (objectList.empty() || scaleFactor >= 1) return;
    // It stands while the world does.
    const float frames = FrameTicker::worldFrames();
    scaleFactor = lerp(scaleFactor, 1, 1 - std::pow(1 - kGrowthPerFrame, frames));
    if (scaleFactor > 0.99f) scaleFactor = 1;
    for (const Handle<SceneObject> grown : objectList) {
        if (grown) grown->setLocalScale(Vec3(scaleFactor));
    }
    if (scaleFactor == 1) setEnabled(false);
}

}  // namespace adeda

#include "core/debug/clear_settings.h"
#include "engine/platform/preferences.h"
#include "missions/instructor.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr const char* kDistanceKey = "distance_driven";
constexpr double kSaveInterval = 10;  // s
constexpr float kLongestStep = 44;    // m; anything longer is a restore, a portal or a new vehicle

}  // namespace

float Instructor::distanceDriven() {
    if (loadOriginalDistanceValue) setDistanceDriven(prefs::getFloat(kDistanceKey));
    return static_cast<float>(_distanceDriven);
}

void Instructor::setDistanceDriven(float metres) {
    loadOriginalDistanceValue = false;
    _distanceDriven = metres;
}

void Instructor::saveDistanceDriven() {
    if (time::now() <= lastSaveTime + kSaveInterval) return;
    prefs::setFloat(kDistanceKey, distanceDriven());
    lastSaveTime = time::now();
}

void Instructor::flushDistanceDriven() {
    if (ClearSettings::wasWiped()) return;
    if (!loadOriginalDistanceValue) prefs::setFloat(kDistanceKey, distanceDriven());
    prefs::save();
}

void Instructor::stepOdometer() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!player) return;
    const Vec3 position = player->object().position();
    const float step = lastPos == kZero ? 0 : distance(lastPos, position);
    lastPos = position;
    // Summed as a double: after a few hundred kilometres a float would drop a slow vehicle's steps.
    if (step < kLongestStep) _distanceDriven += step;
    if (distanceDriven() > lastDistance) saveDistanceDriven();
}

}  // namespace adeda

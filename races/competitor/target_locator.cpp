/*
 * Searches the cars of the current race for those within a cone between two distances. Results are
 * kept in static members shared by all callers, so read the most central target before another
 * search replaces it.
 */
#include "races/competitor/target_locator.h"

#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(TargetLocator);

const std::vector<Handle<Motorcycle_Controller>>& TargetLocator::checkConeOfInfluence(
    const SceneObject& inObject, Vec3 inForward, float inDegrees, float inMinDistance, float inMaxDistance) {
    cleanup();
    if (!RaceManager::currentRace) return _currentTargets;

    const float leastAlignment = std::cos(inDegrees * kDegToRad);
    // Starting at zero, a car at 90 degrees or more can be listed but never be the most central.
    float bestAlignment = 0;
    for (const auto car : RaceManager::currentRace->spawnedCars) {
        if (!car) continue;
        const Vec3 offset = car->object().position() - inObject.position();
        const float squaredDistance = lengthSquared(offset);
        // Also leaves out the searching car, whose own distance is zero.
        if (squaredDistance <= square(inMinDistance) || squaredDistance >= square(inMaxDistance)) continue;
        const float alignment = dot(inForward, normalized(offset));
        if (alignment <= leastAlignment) continue;

        _currentTargets.push_back(car);
        if (alignment > bestAlignment) {
            bestAlignment = alignment;
            most_central_target = car;
        }
    }
    return _currentTargets;
}

void TargetLocator::cleanup() {
    _currentTargets.clear();
    most_central_target = nullptr;
}

}  // namespace adeda

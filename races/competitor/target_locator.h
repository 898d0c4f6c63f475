#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Motorcycle_Controller;

/// Finds the race cars that a weapon could be aimed at.
class TargetLocator : public Component {
public:
    /// Of the last search: the car closest to its direction.
    static inline Handle<Motorcycle_Controller> most_central_target;

    /// `inDegrees` is half the cone's angle. The list holds until the next search.
    static const std::vector<Handle<Motorcycle_Controller>>& checkConeOfInfluence(const SceneObject& inObject,
                                                                                  Vec3 inForward,
                                                                                  float inDegrees,
                                                                                  float inMinDistance,
                                                                                  float inMaxDistance);
    static void cleanup();

private:
    static inline std::vector<Handle<Motorcycle_Controller>> _currentTargets;
};

}  // namespace adeda

// The simulated world as a whole.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/physics/collider.h"

namespace adeda {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;  ///< towards the ray's side
    float distance = 0;
};

namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Adds the simulation to the loop.
void install();

/// The nearest solid collider on the ray. Triggers, wheels and whatever the ray starts inside are not seen.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                              LayerMask layers = kAllLayers);

/// All layers meet until told otherwise. It holds for contacts, triggers and wheels alike.
void setLayersCollide(Layer a, Layer b, bool collide);
bool layersCollide(Layer a, Layer b);

/// Of the pose and velocities of every body: two runs with the same hash went the same way.
std::uint64_t stateHash();
int awakeBodyCount();

}  // namespace physics
}  // namespace adeda

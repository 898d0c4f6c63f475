// Questions about two shapes whose bounds meet. Two heaps of triangles never touch.
#pragma once

#include <functional>
#include <optional>

#include "engine/physics/simulation/shape.h"

namespace adeda::physics {

/// Shapes this close count as touching.
inline constexpr float kContactGap = 0.03f;

struct Separation {
    Vec3 normal;         ///< from the second shape towards the first
    Vec3 point;          ///< on the second
    float distance = 0;  ///< negative when they overlap
};

void findContacts(const Shape& a, const Shape& b, const std::function<void(const Separation&)>& found);

/// Whether they overlap now, or did on their way here in this step.
bool overlapped(const Shape& a, const Shape& b);

struct Impact {
    float fraction = 0;  ///< of the motion
    Vec3 normal;         ///< away from the obstacle
};

/// Where `mover`, going by `motion`, has sunk into the obstacle as far as contacts can be trusted to undo.
std::optional<Impact> sweep(const Shape& mover, Vec3 motion, const Shape& obstacle);

}  // namespace adeda::physics

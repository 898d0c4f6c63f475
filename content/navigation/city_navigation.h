#pragma once

namespace adeda::content {

/// Bakes the navigation mesh over the fixed, solid colliders of the scene built so far, and adds the player's
/// GPS. Call it last.
void addCityNavigation();

}  // namespace adeda::content

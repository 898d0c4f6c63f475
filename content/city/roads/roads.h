#pragma once

#include "content/city/city_plan.h"
#include "content/city/scenery/scenery.h"

namespace adeda::content {

class RoadChain;

/// Every street and junction of the plan, with its markings, lamps, bridges and tunnel.
void addRoads(const CityPlan& plan, Scenery& scenery);

// Its steps.
void addStreet(const CityPlan& plan, const Street& street, Scenery& scenery);
void addJunction(const CityPlan& plan, const Junction& junction, Scenery& scenery);
void addMarkings(const Street& street, const RoadChain& chain, Scenery& scenery);
void addCrossing(const Street& street, const Pose& mouth, Scenery& scenery);
void addStreetLamp(const CityPlan& plan, const Street& street, const Pose& foot, Scenery& scenery);
void addSkywayBridge(const CityPlan& plan, Scenery& scenery);
void addTunnelFittings(const CityPlan& plan, Scenery& scenery);

/// The outline of the tunnel's bore as (z, y), scaled about its middle.
Outline tunnelBore(const Tunnel& tunnel, float scale);

/// The tunnel's ring, in the road builder's terms.
inline constexpr int kTunnelFaces = 12;
inline constexpr Vec2 kTunnelRadii{13.6f, 8};
inline constexpr float kTunnelAxisHeight = 0.5f;
inline constexpr float kTunnelThickness = 0.14f;
/// How far it sticks out of the hill.
inline constexpr float kTunnelHood = 4;

}  // namespace adeda::content

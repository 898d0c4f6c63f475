// Dresses each district: its buildings, landmarks and props.
#pragma once

#include "content/city/districts/props.h"
#include "content/city/lots.h"
#include "content/city/scenery/scenery.h"

namespace adeda::content {

/// What a district is dressed with.
struct Dresser {
    const CityPlan& plan;
    Lots& lots;
    Scenery& scenery;
    Random random;

    /// Claims a lot for a set piece. Stops the bake when something is in its way.
    Footprint place(const std::string& name, Vec2 centre, Vec2 size, float yaw = 0);
    /// Tries `attempts` random points of the district and calls `put` for each with that much room round it.
    void scatter(District district, int attempts, float radius, const std::function<void(Vec2)>& put);
    /// Calls `put` every `spacing` metres on both sides of a street, `setback` from its edge, where there is
    /// room. The pose is on the ground and faces the street.
    void line(std::string_view street, float spacing, float setback,
              const std::function<void(const Pose&)>& put);
    /// With a solid trunk, unless it is so near a road that racers would hit it.
    void plant(Vec2 point, Tree kind);
};

void dressDowntown(Dresser& dresser);
void dressHarbour(Dresser& dresser);
void dressSuburb(Dresser& dresser);
void dressPark(Dresser& dresser);
void dressAirfield(Dresser& dresser);
void dressStuntPark(Dresser& dresser);
void furnishStreets(Dresser& dresser);

void dressDistricts(const CityPlan& plan, Scenery& scenery);

}  // namespace adeda::content

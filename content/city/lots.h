// Hands out the ground that the plan leaves free, so that no two buildings or props stand in each other.
#pragma once

#include <optional>

#include "content/city/city_plan.h"

namespace adeda::content {

class Lots {
public:
    explicit Lots(const CityPlan& plan) : plan_(plan) {}

    /// Clear of roads, sites, water and everything claimed so far.
    bool isFree(const Footprint& area) const;
    bool isFree(Vec2 point, float radius) const;

    /// Takes the ground if it is free. The lot's centre is at the lowest ground under it.
    std::optional<Footprint> claim(Vec2 centre, Vec2 size, float yaw = 0);
    /// Takes the ground whatever is on it.
    void reserve(const Footprint& area) { claimed_.push_back(area); }

    struct Row {
        Vec2 size;          ///< frontage and depth of each lot
        float setback = 1;  ///< from the back of the pavement
        float gap = 1;      ///< between neighbours
    };
    /// Takes every nearly level lot of that size that faces a street of the district. Ask for large ones
    /// first.
    std::vector<Footprint> claimFrontages(District district, const Row& row);
    /// The same on both sides of one street.
    std::vector<Footprint> claimFrontages(const Street& street, District district, const Row& row);
    /// Takes nearly level lots wherever they fit, each turned square to its nearest street.
    std::vector<Footprint> claimInfill(District district, Vec2 size, float gap);

    /// How much the ground rises within the area.
    float riseWithin(const Footprint& area) const;

private:
    std::optional<Footprint> claimLevel(const Footprint& wanted, District district, float gap);
    Footprint settled(Footprint area) const;

    const CityPlan& plan_;
    std::vector<Footprint> claimed_;
};

}  // namespace adeda::content

// Where the jump ramps of the airtime races are laid.
#include "content/races/track.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "content/city/city_plan.h"

namespace adeda::content {
namespace {

// Distance to the nearest piece of the quay line; neighbouring points must differ, or the division
// below is by zero.
float fromQuay(const CityPlan& plan, Vec2 point) {
    float nearest = INFINITY;
    for (std::size_t i = 1; i < plan.quay.size(); ++i) {
        const Vec2 along = plan.quay[i] - plan.quay[i - 1];
        const Vec2 to = point - plan.quay[i - 1];
        // Keeps the nearest point within the piece: from (0, 0) to (10, 0), the point (13, 4) has
        // a share of 1.3, cut to 1, and so a distance of 5.
        const float share = std::clamp(dot(to, along) / dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, length(to - along * share));
    }
    return nearest;
}

TEST(Track, RampsLandOnStraightRoadClearOfTheWater) {
    const CityPlan& plan = cityPlan();
    for (int race = 0; race < int(kRaces.size()); ++race) {
        if (kRaces[race].bonus != Bonus::airtime) continue;
        const Track track(plan, race);
        EXPECT_GE(track.ramps.size(), 2u) << "race " << race;
        for (const float lip : track.ramps) {
            for (const float station : stations(lip, lip + Track::kRampLanding, 5)) {
                // Up on the skyway the distance to the water doesn't matter.
                if (track.isOnSkyway(station)) continue;
                EXPECT_GE(fromQuay(plan, onMap(track.line.pointAt(station))), 50)
                    << "race " << race << ", ramp at " << lip << " m";
            }
            // A curvature under 1/400 means a radius above 400 m, from the run-up before the lip
            // to the end of the landing.
            EXPECT_LT(sharpest(track.line, lip - Track::kRampRunUp, lip + Track::kRampLanding), 1 / 400.0f)
                << "race " << race << ", ramp at " << lip << " m";
        }
        for (std::size_t i = 1; i < track.ramps.size(); ++i)
            EXPECT_GE(track.gap(track.ramps[i - 1], track.ramps[i]), 170) << "race " << race;
    }
}

}  // namespace
}  // namespace adeda::content

#include "content/figures/city_zombies.h"

#include <fmt/core.h>

#include "content/city/city_plan.h"
#include "content/figures/figures.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "world/grid_culling.h"

namespace adeda::content {
namespace {

// A zombie walks only while the player is near, and so seldom strays this far.
constexpr float kClearOfCourses = 32;  // m from a course's centre line

struct Haunt {
    SiteKind kind;
    int packSize;
    int everyNth = 1;  // of the sites of that kind
};

constexpr Haunt kHaunts[] = {{SiteKind::plaza, 8},
                             {SiteKind::cones, 4},
                             {SiteKind::mud, 3},
                             {SiteKind::carPark, 2},
                             {SiteKind::garden, 1, 7}};

bool isClearOfCourses(const CityPlan& plan, Vec3 point) {
    return std::ranges::all_of(plan.courses, [&](const Course& course) {
        return course.line.nearest(onMap(point)).distance > kClearOfCourses;
    });
}

// In the site's front half, which is free of parked cars and porches.
Vec3 somewhereOn(const Footprint& area, Random& random) {
    const float across = random.range(-0.45f, 0.45f);
    return area.at(across * area.size.x, random.range(0.05f, 0.42f) * area.size.y);
}

}  // namespace

Vec3 awayFromCellEdges(Vec3 point) {
    constexpr float kCell = GridCulling::xWidth / GridCulling::xGridSegs, kMargin = 3;
    for (float* along : {&point.x, &point.z}) {
        const float within = repeat(*along, kCell);
        *along += clamp(within, kMargin, kCell - kMargin) - within;
    }
    return point;
}

void addCityZombies(const CityPlan& plan) {
    const Handle<SceneObject> horde = scene::create("zombies");
    Random random(13);
    for (const Haunt& haunt : kHaunts) {
        const std::vector<Site> sites = plan.sitesOf(haunt.kind);
        for (std::size_t site = 0; site < sites.size(); site += haunt.everyNth) {
            for (int i = 0; i < haunt.packSize; ++i) {
                const Vec3 place = awayFromCellEdges(somewhereOn(sites[site].area, random));
                if (!isClearOfCourses(plan, place)) continue;
                addZombie(horde, fmt::format("zombie_{}", horde->childCount()), place + kUp * 0.2f,
                          random.range(0.f, 360.f));
            }
        }
    }
}

}  // namespace adeda::content

// Where the packages are. Yellow ones lie in trails that lead the player off the race courses and round the
// island; red ones hide in its far corners; black stars take a stunt or a landmark; zombies carry the rest.
//
// A package is stored under its name, so renaming a place gives its packages back to every player.
#include "content/missions/packages.h"

#include <set>
#include <span>

#include <fmt/core.h>

#include "content/figures/city_zombies.h"
#include "content/missions/drivable.h"
#include "content/recipe.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "missions/collecty_coin.h"

namespace adeda::content {
namespace {

using enum PackageGroup;

constexpr float kReach = 2.3f;     // m, of the trigger
// A wider trigger, as a vehicle in flight can't correct its line.
constexpr float kAirReach = 4.5f;  // nobody steers in mid-air
// The total over all yellow trails, not a limit for one. Adding a package to a trail means taking
// one from another or changing this number, or else checkCounts stops the bake.
constexpr int kYellowCount = 100;
constexpr int kRareCount = 10;

/// Evenly spaced, ends included.
struct Trail {
    // Needs a count of at least 2, since the spacing divides by count - 1.
    const char* name;
    int count;
    Vec2 from, to;
    bool followsStreet = false;
};
struct Spot {
    const char* name;
    Vec2 point;
};
struct AirSpot {
    // A full position with the height in the middle, unlike the flat map points of the other
    // tables, because no ground is looked up for it.
    const char* name;
    Vec3 point;  ///< that a vehicle's wheels pass through
};

constexpr bool kOnStreet = true;

// clang-format off
constexpr Trail kYellowTrails[] = {
    {"home straight",   3, {172, 596},  {208, 596}},
    {"birch walk",      5, {110, 773},  {220, 773},  kOnStreet},
    {"orchard lane",    2, {160, 415},  {160, 395}},
    {"chapel street",   4, {120, 240},  {210, 240}},
    {"west beach",      5, {42, 520},   {42, 680}},
    {"cliff road",      5, {165, 912},  {185, 1030}, kOnStreet},
    {"park avenue",     4, {425, 765},  {337, 875},  kOnStreet},
    {"heron wallow",    3, {345, 1030}, {385, 1030}},
    {"east wallow",     3, {770, 1040}, {800, 1040}},
    {"gate wood",       3, {400, 905},  {460, 905}},
    {"runway wood",     3, {760, 905},  {820, 905}},
    {"grand west",      3, {448, 600},  {488, 600}},
    {"grand east",      3, {712, 600},  {752, 600}},
    {"hill street",     3, {600, 686},  {600, 712}},
    {"marina street",   3, {600, 514},  {600, 488}},
    {"square north",    4, {540, 620},  {660, 620}},
    {"square south",    4, {540, 580},  {660, 580}},
    {"airport road",    5, {772, 762},  {858, 848},  kOnStreet},
    {"net lane",        2, {268, 240},  {298, 240}},
    {"rope walk",       2, {445, 140},  {445, 160}},
    {"anchor lane",     2, {755, 140},  {755, 160}},
    {"red cranes",      3, {385, 78},   {465, 78}},
    {"yellow cranes",   2, {745, 78},   {790, 78}},
    {"west basin",      3, {529, 160},  {529, 290}},
    {"east basin",      3, {671, 160},  {671, 290}},
    {"daredevil drive", 2, {893, 240},  {917, 240}},
    {"stunt slalom",    5, {1108, 200}, {1108, 340}},
    {"crossroads",      3, {915, 598},  {1005, 566}, kOnStreet},
    {"terminal road",   3, {1035, 590}, {1035, 626}},
    {"apron slalom",    5, {1000, 720}, {1000, 820}},
};

// This table, the blue one and the green one hold ten spots each, which is what kRareCount asks of
// a group.
constexpr Spot kRedSpots[] = {
    {"south point",   {110, 85}},
    {"north beach",   {40, 850}},
    {"west wood",     {292, 1035}},
    {"wind farm",     {388, 1150}},
    {"radar",         {900, 1125}},
    {"hangar backs",  {900, 957}},
    {"tank farm",     {758, 241}},
    {"marina quay",   {600, 422}},
    {"west quay end", {308, 76}},
    {"speedway bend", {1040, 100}},
};

constexpr Spot kBlueSpots[] = {
    {"corner shops",   {165, 560}},
    {"chapel car park", {170, 256}},
    {"square west",    {535, 605}},
    {"square east",    {668, 592}},
    {"grand car park", {470, 619}},
    {"exchange",       {730, 581}},
    {"quay car park",  {452, 283}},
    {"blue crane",     {529, 205}},
    {"orange crane",   {671, 245}},
    {"terminal",       {1054, 535}},
};

constexpr Spot kGreenSpots[] = {
    {"beach",        {40, 735}},
    {"cliff top",    {178, 985}},
    {"wallow bank",  {365, 1000}},
    {"wallow wood",  {455, 1050}},
    {"east wood",    {715, 1065}},
    {"gate clearing", {415, 893}},
    {"runway clearing", {805, 893}},
    {"apron",        {1062, 735}},
    {"apron north",  {1030, 845}},
    {"stunt pad",    {995, 160}},
};

// These five and the five in the air below make up the ten black packages together, so a spot
// dropped from one table has to be made up for in either.
constexpr Spot kBlackSpots[] = {
    {"lighthouse",  {82, 1084}},
    {"observatory", {600, 870}},
    {"big wheel",   {597, 1052}},
    {"mine field",  {1040, 985}},
    {"airliner",    {1060, 830}},
};

constexpr AirSpot kBlackAirSpots[] = {
    {"loop",      {981, 27, 232}},
    {"wall ride", {1040, 7.5f, 434.5f}},
    {"hoop",      {1025, 9.5f, 253}},
    {"cannon",    {1046, 23, 245}},
    {"kicker",    {1066, 3.5f, 200}},
};
// clang-format on

class Placer {
public:
    // Puts the packages into the scene under one parent and keeps the names and counts of all
    // groups as it goes. Packages on the ground pass through putOnGround, which finds a drivable
    // place and tests it, and then reach put; those in the air go to put directly. Use one Placer
    // for the whole city, as a second would know nothing of the names and counts of the first.
    explicit Placer(const CityPlan& plan) : plan_(plan), parent_(scene::create("packages")) {
        parent_->setLayer(layers::kTriggers);
    }

    void lay(const Trail& trail) {
        for (int i = 0; i < trail.count; ++i) {
            // With 4 packages from x = 120 to x = 210, as on chapel street, i runs from 0 to 3 and
            // gives 120, 150, 180 and 210. Without the conversion to float the division would cut
            // the fractions down to 0.
            Vec2 point = lerp(trail.from, trail.to, float(i) / float(trail.count - 1));
            // Each point is pulled to the street after the spacing is worked out, so on a bend the
            // gaps may differ a little.
            if (trail.followsStreet) point = onMap(plan_.nearestStreetPose(point).position);
            // The number belongs to the position in the trail. Reversing a trail or changing its
            // count therefore moves stored names to other points.
            putOnGround(yellow, fmt::format("{} {}", trail.name, i + 1), point);
        }
    }

    void lay(PackageGroup group, std::span<const Spot> spots) {
        for (const Spot& spot : spots) {
            const bool walks = ridesOnZombie(group);
            putOnGround(group, spot.name,
                        walks ? onMap(awayFromCellEdges(atHeight(spot.point, 0))) : spot.point);
        }
    }

    void put(PackageGroup group, const std::string& name, Vec3 position, float reach) {
        // insert reports false for a name already in the set. The set covers all groups, so a blue
        // and a green package can't share a name either.
        requireRule(names_.insert(name).second, name, "no two packages share a name");
        const Handle<SceneObject> object = parent_->addChild("package " + name, position);
        object->add<SphereCollider>([&](SphereCollider& trigger) {
            // The centre lies a metre above the position, at the height where a package's look has
            // its origin.
            trigger.setCentre(kUp);
            trigger.setRadius(reach);
            trigger.setTrigger(true);
        });
        CollectyCoin& package = *object->add<CollectyCoin>();
        package.myName = name;
        package.myGroup = static_cast<int>(group);
        package.spawnZombie = ridesOnZombie(group);
        ++counts_[package.myGroup];
    }

    // Call it after the last package, since it compares totals. Group 0 is the yellow one with its
    // hundred; every other group must have exactly ten.
    void checkCounts() const {
        for (int group = 0; group < CollectyCoin::kGroupCount; ++group) {
            requireRule(counts_[group] == (group == 0 ? kYellowCount : kRareCount),
                        CollectyCoin::typeNames[group], "there are as many as the unlock goals expect");
        }
    }

private:
    void putOnGround(PackageGroup group, const std::string& name, Vec2 point) {
        // The search may step aside from the point asked for, so the test below uses the place
        // that was found.
        const Vec3 position = drivableGround(plan_, point, name);
        requireRule(isClearOfOtherDrivers(onMap(position)), name,
                    "no opponent or traffic passes a package, as any vehicle collects it");
        put(group, name, position, kReach);
    }

    // True if the point keeps its distance from every race course and every traffic loop; a single
    // one too close is enough to fail.
    bool isClearOfOtherDrivers(Vec2 point) const {
        // The reach of the trigger plus 2 m for the width of a passing vehicle, 4.3 m in all.
        constexpr float kMargin = kReach + 2;
        const auto missesCourse = [&](const Course& course) {
            const Polyline::Nearest nearest = course.line.nearest(point);
            const float climb = course.line.pointAt(nearest.station).y - plan_.groundHeight(point.x, point.y);
            // Any one of three reasons will do: the course is far enough to the side, it passes
            // more than 5 m overhead, or the point lies above a tunnel. On a course 12 m wide the
            // first needs more than 6 + 4.3 = 10.3 m from the centre line.
            return nearest.distance > course.width / 2 + kMargin || climb > 5 || plan_.isAboveTunnel(point);
        };
        const auto missesLoop = [&](const TrafficLoop& loop) {
            // Traffic loops get no exception for height, so a lane on a bridge rules out the
            // ground below it as well.
            return loop.lane.nearest(point).distance > kMargin;
        };
        return std::ranges::all_of(plan_.courses, missesCourse) &&
               std::ranges::all_of(plan_.trafficLoops, missesLoop);
    }

    const CityPlan& plan_;
    Handle<SceneObject> parent_;
    std::set<std::string> names_;
    // The braces start each count at zero; without them the array would hold arbitrary values.
    std::array<int, CollectyCoin::kGroupCount> counts_{};
};

}  // namespace

void addPackages(const CityPlan& plan) {
    Placer placer(plan);
    for (const Trail& trail : kYellowTrails) placer.lay(trail);
    placer.lay(red, kRedSpots);
    placer.lay(blue, kBlueSpots);
    placer.lay(green, kGreenSpots);
    placer.lay(black, kBlackSpots);
    // Spots in the air skip the search for ground and the test against other drivers, so their
    // coordinates are used exactly as written.
    for (const AirSpot& spot : kBlackAirSpots) placer.put(black, spot.name, spot.point, kAirReach);
    placer.checkCounts();
}

}  // namespace adeda::content

// What the pools hand out for each group of packages. A look's origin is one metre above the ground.
#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/figures/figures.h"
#include "content/missions/looks.h"
#include "content/missions/packages.h"
#include "content/recipe.h"
#include "engine/base/lists.h"
#include "missions/collecty_coin.h"

namespace adeda::content {
namespace {

using namespace palette;

// The beacon is drawn from more than twice as far as the prize, so from a distance only the column
// of light shows. The ghost of a collected package disappears soonest.
constexpr float kPrizeSeenFrom = 200;  // m
constexpr float kBeaconSeenFrom = 420;
constexpr float kGhostSeenFrom = 70;

// What the three kinds of look have in common for one group, so that its prize and light match
// wherever they appear.
struct Wrapping {
    Color light;
    Shape prize;
    float beaconHeight;  ///< the rarer the package, the further it shows over the roofs
};

Shape blackStar() {
    const Shape rim = extrusion(star({}, 0.95f, 0.48f), 0.16f).painted(kYellow);
    // The dark star is smaller than the rim but thicker, so its faces stand clear of the yellow
    // ones and leave an even edge showing.
    return rim + extrusion(star({}, 0.74f, 0.36f), 0.26f).painted(kInk);
}

// Yellow leaves the switch and gets the wrapping at the end, which also serves any value without a
// case of its own.
Wrapping wrappingOf(PackageGroup group) {
    switch (group) {
        case PackageGroup::blue: return {kLampBlue, parcel(kBlue, palette::kWhite), 30};
        case PackageGroup::red: return {kLampRed, parcel(kRed, palette::kWhite), 45};
        case PackageGroup::green: return {kLime, parcel(kGreen, kYellow), 30};
        case PackageGroup::black: return {kPurple, blackStar(), 45};
        case PackageGroup::yellow: break;
    }
    return {kYellow, parcel(kYellow, kCoral), 14};
}

void saveStanding(const std::string& name, const Wrapping& wrapping) {
    const Handle<SceneObject> look = scene::create(name);
    addSpinner(look, "prize", wrapping.prize.scaled(1.5f), kUp * 0.5f, kPrizeSeenFrom);
    const Shape light = beacon(wrapping.light, 0.55f, wrapping.beaconHeight).at(kUp * 1.2f);
    // The look's origin is a metre up, so the halo is moved down by one to lie on the ground,
    // while the beacon starts 1.2 above the origin.
    addLight(look, "beacon", light + halo(wrapping.light, 1.9f, 0.3f).at(-kUp), kBeaconSeenFrom);
    addSparkles(look, wrapping.light, 1.3f);
    saveTemplate(look);
}

void saveCarrier(const std::string& name, const Wrapping& wrapping) {
    constexpr Vec3 kOverhead{0, 2.35f, 0};
    const Handle<SceneObject> zombie = addZombie(nullptr, name);
    // The load takes its name from a constant of CollectyCoin, so that the template and that class
    // agree on it. Prize and beacon both hang from this child and can be handled as one.
    const Handle<SceneObject> load = zombie->addChild(CollectyCoin::kLoadName, kOverhead);
    addSpinner(load, "prize", wrapping.prize.scaled(0.62f), kZero);
    // A carried beacon is half as tall as a standing one: 15 instead of 30 for blue.
    addLight(load, "beacon", beacon(wrapping.light, 0.3f, wrapping.beaconHeight / 2).at(kUp * 0.4f));
    saveTemplate(zombie);
}

void saveCollected(const std::string& name, const Wrapping& wrapping) {
    const Handle<SceneObject> look = scene::create(name);
    // Painting the whole prize replaces its own colours, so paper and ribbon turn into one pale,
    // almost transparent tint of the group's light.
    const Shape ghost = wrapping.prize.scaled(0.7f).painted(lighter(wrapping.light, 0.6f).withAlpha(0.07f));
    addLight(look, "ghost", ghost.at(0, -0.3f, 0), kGhostSeenFrom);
    saveTemplate(look);
}

}  // namespace

// The loop number serves both as the group and as part of the template names, so the values of
// PackageGroup have to run from 0 without gaps. Each group gets two templates, one for a new
// package and one for a collected one.
ADEDA_RECIPE(packageLooks) {
    for (int number = 0; number < CollectyCoin::kGroupCount; ++number) {
        const auto group = static_cast<PackageGroup>(number);
        const Wrapping wrapping = wrappingOf(group);
        (ridesOnZombie(group) ? saveCarrier : saveStanding)(fmt::format("package_{}_new", number), wrapping);
        saveCollected(fmt::format("package_{}_collected", number), wrapping);
    }
}

}  // namespace adeda::content

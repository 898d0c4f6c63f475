/*
 * Builds the movable and interactive part of the city from a CityPlan. addWorldObjects creates the
 * CObjectManager first, then calls one adder per group of things, and finally goes through the
 * plan's sites kind by kind. The box helpers and signBoard are shared building blocks that place
 * nothing in the plan themselves.
 */
#include "content/world/world_objects.h"

#include "content/recipe.h"
#include "content/world/placements.h"
#include "engine/physics/colliders.h"
#include "world/c_object_manager.h"
#include "world/grid_culling.h"

namespace adeda::content {
namespace {

void addKnockOvers(const CityPlan& plan) {
    const Handle<SceneObject> group = scene::create("fences and saplings");
    addGardenFences(plan, group);
    addSaplings(plan, group);
    // The count covers fences and saplings together, so it has to follow both adders.
    requireRule(group->childCount() >= 500, group->name(), "the city has at least 500 things to knock over");
    GridCulling::SortObjectsForTransform(*group);
}

void addCarParkFences(const CityPlan& plan) {
    const Handle<SceneObject> group = scene::create("car park fences");
    for (const Site& park : plan.sitesOf(SiteKind::carPark)) {
        // A park of 20 by 10 gives half extents of 9.8 and 4.8, so its fence runs from (-9.8,
        // -4.8) to (9.8, -4.8), along one side only.
        const Vec2 half = park.area.size / 2.0f - 0.2f;
        addSheetFence(group, park.area.at(-half.x, -half.y), park.area.at(half.x, -half.y));
    }
}

}  // namespace

void addWorldObjects(const CityPlan& plan) {
    using enum SiteKind;
    scene::create("World Grid")->add<CObjectManager>();
    addTraffic(plan);
    addKnockOvers(plan);
    addCarParkFences(plan);
    addCones(plan);
    addStreetPads(plan);
    addWorldEdge();
    for (const Site& site : plan.sitesOf(mud)) addMud(site);
    for (const Site& site : plan.sitesOf(flipper)) addFlipper(site);
    // An entry finds its exit by name, so both sites must carry the same one.
    for (const Site& site : plan.sitesOf(portalEntry)) addPortals(site, plan.site(portalExit, site.name));
    for (const Site& site : plan.sitesOf(mineField)) addMineField(site);
    for (const Site& site : plan.sitesOf(plane)) addAirliner(site);
}

Handle<BoxCollider> addBox(Handle<SceneObject> object, Vec3 centre, Vec3 size) {
    const Handle<BoxCollider> collider = object->add<BoxCollider>();
    collider->setCentre(centre);
    collider->setSize(size);
    return collider;
}

Handle<BoxCollider> addTriggerBox(Handle<SceneObject> object, Vec3 centre, Vec3 size) {
    const Handle<BoxCollider> collider = addBox(object, centre, size);
    collider->setTrigger(true);
    return collider;
}

Shape signBoard(const std::string& text, Vec2 size, Color board, Color ink) {
    constexpr float kDepth = 0.4f;
    Shape letters = lettering(text, size.y * 0.52f).painted(ink);
    // Long text shrinks to 88% of the board's width, but short text is never enlarged: letters 5
    // wide on a board 4 wide are scaled by 0.704.
    letters = letters.scaled(std::min(1.0f, size.x * 0.88f / letters.bounds().size().x))
                  .at(0, 0, -kDepth / 2 - 0.03f);
    return bevelBox(size.x, size.y, kDepth, 0.12f).painted(board) + letters + letters.turned(0, 180, 0);
}

}  // namespace adeda::content

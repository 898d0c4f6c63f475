// The pieces of addWorldObjects.
#pragma once

#include "content/city/city_plan.h"
#include "content/kit/kit.h"

namespace adeda {
class BoxCollider;
}

namespace adeda::content {

void addTraffic(const CityPlan& plan);
void addGardenFences(const CityPlan& plan, Handle<SceneObject> parent);
void addSaplings(const CityPlan& plan, Handle<SceneObject> parent);
/// Corrugated sheets that dent, in a straight line on level ground.
void addSheetFence(Handle<SceneObject> parent, Vec3 from, Vec3 to);
void addMud(const Site& wallow);
void addCones(const CityPlan& plan);
void addStreetPads(const CityPlan& plan);
void addFlipper(const Site& site);
void addPortals(const Site& entry, const Site& exit);
void addWorldEdge();
void addMineField(const Site& field);
void addAirliner(const Site& stand);

Handle<BoxCollider> addBox(Handle<SceneObject> object, Vec3 centre, Vec3 size);
Handle<BoxCollider> addTriggerBox(Handle<SceneObject> object, Vec3 centre, Vec3 size);
/// A board with a line of text on both faces, centred on the origin.
Shape signBoard(const std::string& text, Vec2 size, Color board, Color ink);

}  // namespace adeda::content

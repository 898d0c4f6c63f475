/*
 * Places the city's traffic cones and saves a template of a flying one. addCones gathers them all
 * under one group: a slalom on each cone site and roadworks on the streets nearest two fixed
 * places. Standing and flying cones share one mesh, so they look alike.
 */
#include "content/recipe.h"
#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "world/set_pieces/flying_cone.h"
#include "world/set_pieces/quick_cone.h"

namespace adeda::content {
namespace {

constexpr float kConeHeight = 0.95f;
constexpr float kGateSpacing = 22;  // m

const Ref<Mesh>& coneMesh() {
    // Built on the first call and then shared by all cones.
    static const Ref<Mesh> mesh = (frustum(0.3f, 0.05f, kConeHeight, 8)
                                       .standing()
                                       .painted(palette::kOrange)
                                       .banded(Axis::y, 0.45f, 0.68f, palette::kWhite) +
                                   box(0.72f, 0.07f, 0.72f).standing().painted(palette::kCharcoal))
                                      .mesh("cone");
    return mesh;
}

void addCone(Handle<SceneObject> parent, Vec3 position) {
    const Handle<SceneObject> cone = addMesh(parent, "cone", coneMesh(), materials::matte(), position);
    cone->get<MeshRenderer>()->drawDistance = 140;
    cone->setLayer(layers::kTriggers);
    addTriggerBox(cone, kUp * 0.8f, {0.5f, 1.6f, 0.5f});  // tall enough to reach a truck's body
    cone->add<QuickCone>();
}

/// Gates of two cones from side to side, and ten more at the end to bowl over.
void addSlalom(Handle<SceneObject> parent, const Footprint& strip) {
    // The four rows of pins start here and end 3 m short of the strip's edge.
    const float end = strip.size.y / 2 - 6;
    float side = 1;
    // Gates stop more than one spacing before the pins. On a strip 100 m long, end is 44 and the
    // gates stand at -50, -28, -6 and 16. Each is 6 m wide, with its middle 2.5 m to alternate
    // sides.
    for (float z = -strip.size.y / 2; z < end - kGateSpacing; z += kGateSpacing, side = -side) {
        addCone(parent, strip.at(side * 5.5f, z));
        addCone(parent, strip.at(side * -0.5f, z));
    }
    for (int row = 0; row < 4; ++row) {
        for (int pin = 0; pin <= row; ++pin) addCone(parent, strip.at(pin - row / 2.0f, end + row));
    }
}

/// A lane closed for works that never begin.
void addRoadworks(Handle<SceneObject> parent, const Pose& street) {
    for (int i = 0; i < 10; ++i) {
        // The line tapers in from 9.5 by 0.8 a cone, then runs straight: the fifth stands at 6.3,
        // and the sixth and later ones at 6.2.
        addCone(parent, street.beside(std::max(6.2f, 9.5f - i * 0.8f)) + street.forward * (3.0f * i));
    }
}

}  // namespace

void addCones(const CityPlan& plan) {
    const Handle<SceneObject> group = scene::create("cones");
    for (const Site& strip : plan.sitesOf(SiteKind::cones)) addSlalom(group, strip.area);
    for (const Vec2& place : {Vec2{165, 600}, Vec2{455, 600}})
        addRoadworks(group, plan.nearestStreetPose(place));
    // The roadworks give 20, so the slaloms must supply the other 40.
    requireRule(group->childCount() >= 60, group->name(), "the city has at least 60 cones");
}

ADEDA_RECIPE(flyingCone) {
    const Handle<SceneObject> cone = addMesh({}, "cone_source", coneMesh());
    cone->add<FlyingCone>();
    saveTemplate(cone);
}

}  // namespace adeda::content

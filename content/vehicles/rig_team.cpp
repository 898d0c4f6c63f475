// Both teams of a mission drive copies of the player's vehicle, so it carries a driver that lies dormant.
#include "content/kit/kit.h"
#include "content/vehicles/rigging.h"
#include "core/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "races/navigation/ai_gps_handler.h"
#include "races/navigation/ai_handler.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/markers/team_arrow.h"

namespace adeda::content {
namespace {

constexpr float kOffRoadCost = 6;

/// Short of full, so that the player can catch a copy.
float throttleFor(const Rigging& rig) {
    constexpr float kCarThrottle = 0.7f;
    if (!rig.model.bike) return kCarThrottle;
    // A motorbike's throttle caps its wheel's speed, and a computer rider gives 0.4 of what it is asked.
    constexpr float kPace = 0.66f;  // of the top speed
    constexpr float kWheelRpmAtFullRequest = 0.4f * 5500;
    const float wheelRpm = kPace * rig.handling.topSpeed / rig.model.wheels.back().radius * 60 / (2 * kPi);
    return wheelRpm / kWheelRpmAtFullRequest;
}

Handle<TeamArrow> addArrow(const Rigging& rig, const std::string& name, Color color) {
    const Shape pointer = cone(0.6f, 0.8f, 4).flat().turned(180, 0, 0) + box(0.4f, 0.6f, 0.4f).at(0, 0.7f, 0);
    const Vec3 overhead = kUp * (std::max(rig.model.height(), 1.7f) + 1.1f);
    const Handle<SceneObject> object =
        addShape(rig.root, name, pointer.graded(color, lighter(color, 0.45f)), materials::glow(), overhead);
    object->get<MeshRenderer>()->castShadows = false;
    object->setActive(false);
    const Handle<TeamArrow> arrow = object->add<TeamArrow>();
    arrow->sinAmplitude = 0.18f;
    arrow->sinPeriod = 5;
    return arrow;
}

Handle<AIGPSHandler> addRouteLine(const Rigging& rig, Handle<AIHandler> driver) {
    const Handle<LineRenderer> line = rig.root->addChild("route_line")->add<LineRenderer>();
    line->object().setLayer(layers::kMinimap);
    line->sharedMaterial = materials::veil();
    line->startColor = line->endColor = palette::kRed;
    line->liesFlat = true;
    line->setEnabled(false);

    const Handle<AIGPSHandler> route = rig.root->add<AIGPSHandler>();
    route->SelfAI = driver;
    route->NavAgent = driver->NavAgent;
    route->GPSTrail = line;
    route->setEnabled(false);
    return route;
}

}  // namespace

void rigForTeams(const Rigging& rig) {
    const Handle<AIHandler> driver = rig.root->add<AIHandler>();
    driver->aggressiveDriving = true;
    driver->_myController = rig.hub;
    driver->bikeScript = rig.root->get<BikeControl>();
    driver->NavAgent = rig.root->add<NavAgent>();
    driver->NavAgent->speed = throttleFor(rig);
    driver->NavAgent->areaCosts[0] = kOffRoadCost;
    driver->NavGPS = addRouteLine(rig, driver);
    driver->setEnabled(false);

    rig.hub->teamArrow = addArrow(rig, "team_arrow", palette::kBlue);
    rig.hub->otherTeamArrow = addArrow(rig, "other_team_arrow", palette::kRed);
}

}  // namespace adeda::content

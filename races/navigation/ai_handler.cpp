/*
 * Sets a computer-driven vehicle up and runs its physics step, in which the driving code turns the
 * route and nearby obstacles into four wanted inputs. Those inputs are then passed to the vehicle
 * controller, whether the vehicle drives or is held. Trigger contacts only fill a list and note a
 * reason to plan again; the next driving step acts on both. The rest are angle helpers and
 * debugging aids.
 */
#include "races/navigation/ai_handler.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/carkit/car_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/navigation/ai_crash_handler.h"
#include "races/navigation/ai_gps_handler.h"
#include "races/steering.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(AIHandler);
ADEDA_COMPONENT(AICrashHandler);

namespace {

constexpr float kCornerClearance = 6;  // m

bool isObstacle(const Collider& collider) {
    return collider.object().hasTag("AIVehicle") || collider.object().hasTag("CarTriggers");
}

// A team would otherwise be at the package before the player has read the briefing.
bool isMissionBeingBriefed() {
    const Handle<MissionHandler> mission = MissionManager::currentMission;
    return mission && mission->currentState() == MissionHandler::MissionState::state_intro;
}

}  // namespace

void AIHandler::onCreate() {
    // The flag is set on the first call, so the body's constraints are lifted once and later calls
    // change nothing.
    if (std::exchange(unrestrainedCar, true)) return;
    if (const auto body = get<Rigidbody>()) body->setConstraints(Rigidbody::kFreezeNone);
}

void AIHandler::onFirstFrame() {
    isReversing = false;
    StoredDestination = AfterDestination = kZero;
    if (const auto body = get<Rigidbody>()) {
        body->setVelocity(kZero);
        body->setAngularVelocity(kZero);
    }
    InitialPosition = position();
    // Only mission vehicles look their controller up here; traffic relies on the stored handle.
    if (aggressiveDriving) _myController = get<Motorcycle_Controller>();
    CarControlScript = get<CarController>();
    StoredPath = {};
    if (NavAgent) NavAgent->radius = kCornerClearance;
}

void AIHandler::onPhysicsStep() {
    ++ffc;
    // Nothing is driven until the player has a car.
    if (!Motorcycle_Controller::playerCar() || !_myController) return;
    if (parked || !NavAgent || (aggressiveDriving && isMissionBeingBriefed())) {
        WantedAngle = WantedSpeed = 0;
        // Full brake and handbrake hold the vehicle. They are set anew each step, as drive(),
        // which otherwise works the inputs out, is not called.
        WantedHandbrake = WantedBrake = 1;
    } else {
        drive();
    }
    UpdateVehicleValues();
}

void AIHandler::onTriggerEnter(Collider& other) {
    // Only noted here: the new plan is made in a driving step that finds the vehicle on the mesh.
    if (other.object().hasTag("Water")) setUpdateReason(reasonType::water);
    // Each collider is listed once, however often it enters.
    if (isObstacle(other) && !holds(colls, Handle<Collider>(other))) colls.emplace_back(other);
}

void AIHandler::onTriggerExit(Collider& other) {
    if (isObstacle(other)) std::erase(colls, Handle<Collider>(other));
}

bool AIHandler::isGrounded() const {
    return _myController && _myController->isGrounded();
}

bool AIHandler::IsVehicleDestroyed() const {
    // Without a controller a vehicle counts as intact.
    return _myController && _myController->carHealth <= 0;
}

float AIHandler::relativeAngleToPoint(Vec3 inPoint) const {
    return steering::turnsTo(object(), inPoint);
}

float AIHandler::roughAngleToCollider(const Collider& collider) const {
    // Compares headings, not positions. Headings of 10 and 350 differ by -340 degrees, which wraps
    // to 20.
    return fixAngle(collider.object().eulerAngles().y - object().eulerAngles().y);
}

float AIHandler::fixAngle(float inAngle) {
    return steering::wrapDegrees(inAngle);
}

Vec3 AIHandler::EulerAnglesBetween(Quat From, Quat To) {
    // The difference is taken axis by axis, which is not the same as the angles of the rotation
    // that leads from one to the other.
    const Vec3 turn = toEuler(To) - toEuler(From);
    return {fixAngle(turn.x), fixAngle(turn.y), fixAngle(turn.z)};
}

bool AIHandler::isFirstChaseVehicle() const {
    return MissionManager::currentMission && MissionManager::currentMission->getFirstAICar() == _myController;
}

void AIHandler::doDebug() {
    if (NavGPS) NavGPS->doSub();
    doBeacon = debugMode = true;
}

void AIHandler::doLines() {
    if (!NavGPS) return;
    NavGPS->DrawLines = true;
    // Reached from every recalcPath(), so while debugging the line follows each new plan.
    if (debugMode) NavGPS->SetDestination(StoredDestination);
}

void AIHandler::debugCube(Vec3 point, const std::string& text) {
    // A trigger, so that the marker does not block any vehicle.
    scene::create(text, point)->add<BoxCollider>([](BoxCollider& box) { box.setTrigger(true); });
}

void AIHandler::moveBeacons() {
    if (const auto beacon = scene::find("X_BEACON_4")) beacon->setPosition(point1);
    if (const auto beacon = scene::find("X_BEACON_5")) beacon->setPosition(point2);
}

}  // namespace adeda

/*
 * Builds a complete small race for the tests of this folder: a catalogue of plain cars, a ring of
 * gates with waypoints, and start positions. A test calls start, then places cars by hand with
 * visit or driveTo, and the race notices them through the triggers of the gates. Gate ids run on
 * from lap to lap, so the helpers take ids beyond one round. Cars are addressed by slot, where 0
 * is the player.
 */
#pragma once

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/pool_manager.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "races/competitor/competitor.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {

/// A ring of twenty gates, raced by weightless boxes without engines: they go only where a test puts them.
class RaceTest : public EngineTest {
protected:
    static constexpr int kIds = 20;

    RaceTest() {
        spawn<FrameTicker>();
        const auto catalogue = spawn<VehicleManager>();
        // Every entry is the same car, so whichever of the twelve is chosen can be spawned.
        catalogue->availableVehicles.assign(12, sled("player_car", false));
        catalogue->opponentVehicles = {sled("rival_car", true)};
        RaceManager::setIsFirstRace(false);

        race->myName = "ring";
        race->introPostarget = race->object().addChild("intro");
        // One gate more than there are places: gate 20 stands where gate 0 does and closes the
        // lap.
        for (int id = 0; id <= kIds; ++id) addGate(id);
        for (int slot = 0; slot < RaceManager::MAX_COMPETITORS; ++slot) {
            // Slot 0 starts at x = -800 and each further one 50 m closer, well clear of the 30 m
            // wide gate at x = -300.
            race->startPositions.push_back(
                race->object().addChild("start", gate(0) + Vec3(slot * 50 - 500, 0, -30)));
        }
        runFrames(1);
    }

    // Steps of 18 degrees on a circle of 300 m. The angle may pass 360, so id 21 gives the place
    // of gate 1.
    static Vec3 gate(int id) { return angleAxis(id * 360.0f / kIds, kUp) * Vec3{-300, 0, 0}; }

    void start() {
        RaceManager::startRace(race);
        // Set by hand, so a test need not wait for the race to reach this state.
        race->myState = RaceHandler::RaceState::PLAYING;
        runFor(0.1);
    }
    Motorcycle_Controller& car(int slot) { return *race->getCar(slot); }
    Competitor& racer(int slot) { return *car(slot).competitor; }

    /// Puts a car in a gate, on a line of its own, for long enough to be noticed.
    void visit(int slot, int id) {
        // Each slot gets 3 m of height of its own, so cars in one gate don't collide. The gate
        // reaches 20 m up from its middle, which still holds slot 5 at 15 m. The car faces the
        // next gate.
        car(slot).object().setPose(gate(id) + kUp * (3.0f * slot), lookRotation(gate(id + 1) - gate(id)));
        car(slot).body->setVelocity(kZero);
        runFor(0.06);
    }
    void driveTo(int slot, int id) {
        // Starts from the gate the racer is due at and includes id, so none is skipped; if the
        // racer is already past id, nothing happens.
        for (int next = racer(slot).targetID(); next <= id; ++next) visit(slot, next);
    }

    Handle<RaceHandler> race = spawn<RaceHandler>("race");

private:
    static Handle<Motorcycle_Controller> sled(const std::string& name, bool isAI) {
        const auto root = resources::createTemplate(name);
        // Without gravity a car stays at the height where visit puts it.
        root->add<Rigidbody>()->useGravity = false;
        root->addChild("CollidersBox")->add<BoxCollider>()->setSize({2, 1.5f, 4});
        const auto hub = root->add<Motorcycle_Controller>();
        hub->isAI = isAI;
        return hub;
    }

    void addGate(int id) {
        const auto object =
            race->object().addChild("x_race_gate", gate(id % kIds), fromEuler(0, id * 360.0f / kIds, 0));
        object->add<RaceWaypointTrigger>()->myIndex = id;
        const auto box = object->add<BoxCollider>();
        // A trigger lets the cars pass through while still reporting them.
        box->setTrigger(true);
        box->setSize({30, 40, 1});
        // Three waypoints side by side, at -4, 0 and 4 m; the lane number doubles as the location
        // value.
        for (int lane = 0; lane < 3; ++lane) {
            const auto point = object->addChild("wp", kRight * (4.0f * (lane - 1)))->add<RaceWaypoint>();
            point->m_Index = id;
            point->m_Location = static_cast<RaceWaypoint::WaypointLocation>(lane);
            point->myParent = race;
        }
    }
};

}  // namespace adeda

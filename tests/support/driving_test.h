/*
 * Gives a test a vehicle to move through its rigid body, and triggers to send it into. The
 * constructor puts the game in play first and then makes the vehicle, whose handle `car` the
 * helpers `body` and `setWheelsDown` go through.
 */
#pragma once

#include "core/game_manager.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

/// The game in play, with a player's vehicle that floats in empty space and goes wherever it is sent.
class DrivingTest : public EngineTest {
protected:
    DrivingTest() {
        spawn<GameManager>()->setEnabled(false);
        GameManager::setPlayerInGame(true);
        GameManager::setPlayerInGarage(false);  // as a test before may have left it
        car = makeVehicle("car", {600, 0, 600});
    }

    // The controller goes on last, once the rigid body and the child with the box are there.
    // Gravity is off, so the vehicle does not fall while a test runs frames.
    static Handle<Motorcycle_Controller> makeVehicle(const std::string& name, Vec3 position) {
        const Handle<SceneObject> root = scene::create(name, position);
        root->add<Rigidbody>()->useGravity = false;
        root->addChild("CollidersBox")->add<BoxCollider>();
        return root->add<Motorcycle_Controller>();
    }

    static Handle<SceneObject> makeTrigger(const std::string& name, Vec3 position) {
        const Handle<SceneObject> trigger = scene::create(name, position);
        trigger->add<BoxCollider>()->setTrigger(true);
        return trigger;
    }

    Rigidbody& body() const { return *car->get<Rigidbody>(); }
    void setWheelsDown(bool down) const {
        car->wheelFLdown = car->wheelFRdown = car->wheelRLdown = car->wheelRRdown = down;
    }

    Handle<Motorcycle_Controller> car;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The limit itself counts as near, so a tolerance of 0 asks for the exact point.
    return distance(arg, expected) <= tolerance;
}

}  // namespace adeda

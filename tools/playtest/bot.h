#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "races/race_handler.h"
#include "tools/playtest/racing_line.h"

namespace adeda {

class CGroundBoost;
class MissionHandler;
class Motorcycle_Controller;

/// Races the player's vehicle. It sees what a player sees, and acts through a gamepad only.
class Bot {
public:
    ~Bot() { letGo(); }

    /// Call before each frame. Outside races and missions it leaves the controls alone.
    void drive();

private:
    /// Where a vehicle is on the course.
    struct Standing {
        float place = 0;   ///< m along the line
        float offset = 0;  ///< m right of it
        float speed = 0;   ///< m/s
    };

    /// A car ahead that it means to take down.
    struct Victim {
        Standing standing;
        float gap = 0;     ///< m ahead
        float impact = 0;  ///< m/s: how hard it would hit, going flat out from here
    };

    void driveMission(const MissionHandler& mission);

    void learnCourse(RaceHandler& race);
    Standing standingOf(const Motorcycle_Controller& vehicle) const;
    bool wants(RaceHandler::BONUSTYPE bonus) const;

    float chooseOffset() const;
    std::optional<float> offsetOfPickupAhead() const;
    float clearOfRivals(float offset) const;
    float steeringFor(float offset) const;
    float safeSpeed() const;
    bool shouldBrake(float steering);
    bool shouldBoost(float steering) const;
    bool followTutorial();

    // Takedowns
    bool hunting() const;
    std::optional<Victim> victimAhead() const;
    bool rivalComingBehind() const;
    float impactOnRun(float victimSpeed, float gap) const;
    void hunt();
    bool onTheGrid() const;
    bool chargingAtVictim() const;
    bool savesFuelForARun() const;

    void resetIfStuck();

    void steer(float amount);
    void holdBrake(bool held);
    void tapBoost();
    void letGo();

    Handle<RaceHandler> race_;
    Handle<Motorcycle_Controller> car_;
    RacingLine line_;
    std::vector<Handle<CGroundBoost>> pickups_;
    std::vector<float> ramps_;  ///< their places

    Standing me_;
    float aimOffset_ = 0;
    float stuckTime_ = 0;
    double lastBoost_ = -1;
    double lastDrift_ = -1;
    float driftSide_ = 0;     ///< the way it steered as the drift began
    double greenLight_ = -1;  ///< when the race began
    bool charging_ = false;   ///< at a car, for a takedown
    bool dropBack_ = false;   ///< behind one, to gather speed for a run
    bool braking_ = false;
    bool driving_ = false;
};

}  // namespace adeda

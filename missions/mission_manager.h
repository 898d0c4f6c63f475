#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class MissionHandler;
class Motorcycle_Controller;
struct Collision;

/// The registry and the flow of missions. The component itself only chooses whose voices are heard.
class MissionManager : public Component {
public:
    static inline Handle<MissionManager> self;
    static inline Handle<MissionHandler> currentMission;
    /// Kept after the mission ends, for the result card; cleared by a race.
    static inline Handle<MissionHandler> lastMission;

    bool doTaxiSounds = false;
    bool doPoliceSounds = true;

    static void RegisterMission(Handle<MissionHandler> inMission);
    /// Destroys every registered mission.
    static void ClearMissions();
    /// Clears the minimap, and after a mission puts the missions' markers back.
    static void UpdateMissions(bool missionStarted, bool missionEnded = true);
    static void MissionStarted(Handle<MissionHandler> inMission, bool isRetry = false);
    static void MissionEnded(Handle<MissionHandler> inMission, bool wasCancelled = false);
    static void cancelMission();

    // What the player's vehicle does, for the running mission.

    /// Whether the hit was used; true outside missions.
    static bool notifyHit(Handle<Motorcycle_Controller> ownController, const Collision& inCollision);
    static void notifyFlip();
    static void notifyBigJump();
    static void notifyHello();
    static void notifyDamage();

    void storedFields(Fields& f) override { f(doTaxiSounds, doPoliceSounds); }
    void onCreate() override;

private:
    static inline std::vector<Handle<MissionHandler>> missionList;
};

}  // namespace adeda

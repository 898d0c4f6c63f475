#pragma once

#include <vector>

#include "races/navigation/gps_route.h"

namespace adeda {

class MissionHandler;

/// Leads the player to a mission's target with a line on the map and dots on the road. Its object carries a
/// NavAgent with `movesObject` set.
class PlayerGPSHandler : public GPSRoute {
public:
    PlayerGPSHandler();

    static inline Handle<PlayerGPSHandler> self;

    std::vector<float> NavLayerCosts;  ///< by navigation area
    Handle<SceneObject> dotSource;
    int maxDots = 10;
    float lerpSpeed = 2.8f;  ///< per second

    NavPath StoredPath;
    std::vector<Handle<SceneObject>> lineDots;

    void beginMission(Handle<MissionHandler> m);
    void endMission(Handle<MissionHandler> m);
    void DisableGPS();
    void SetDestination(Vec3 Destination, bool refresh);
    void updateDots(bool inVisible);

    void storedFields(Fields& f) override {
        GPSRoute::storedFields(f);
        f(NavLayerCosts, dotSource, maxDots, lerpSpeed);
    }
    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;

private:
    bool isWorking() const;
    void placeAgentForMission();
    bool followPlayerAndTarget();
    void recalculateIfMoved();
    int layDots(Vec3 from);

    Handle<MissionHandler> cachedMission;
    bool waitingToApplyDestination = false;
    bool destWasSet = false;
    Vec3 lastPos;
    int ffc = 0;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A parking spot or a waypoint of a traffic loop; a child of the spawner.
class SimpleTrafficPoint : public Component {
public:
    enum class SpawnType { ALWAYS_SPAWN, NEVER_SPAWN, USE_CHANCE };

    int loopGroup = 0;  ///< 0 is the parking spots
    int ID = 0;         ///< a group's points are numbered from 0 without gaps
    float spawnChance = 1;
    SpawnType spawnType = SpawnType::USE_CHANCE;
    int overrideSpawnType = -1;  ///< the body variant of the vehicle that starts here; -1 is random
    bool freePlayOnly = false;   ///< its loop runs on a race course

    void storedFields(Fields& f) override {
        f(loopGroup, ID, spawnChance, spawnType, overrideSpawnType, freePlayOnly);
    }
};

}  // namespace adeda

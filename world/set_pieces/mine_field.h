#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

class Mine;
class Motorcycle_Controller;

/// A game of luck: cross a field of hidden mines, from its start gate to its goal ramp, with the fewest hits.
/// A mine throws the vehicle up and towards this object.
class MineField : public Component {
public:
    static inline Handle<MineField> self;

    Handle<SceneObject> leftPoint;
    Handle<SceneObject> rightPoint;
    Handle<SceneObject> frontPoint;  ///< gives the mines' height too
    Handle<SceneObject> backPoint;
    Handle<Mine> source_object;  ///< marks where mines rest that find no room
    int numMines = 200;
    int numTries = 40;
    float minDistance = 32;  ///< m

    bool gameInProgress = false;
    int numHits = 0;
    std::vector<Handle<Mine>> spawnList;

    float getLeft() const { return leftPoint->position().x; }
    float getRight() const { return rightPoint->position().x; }
    float getFront() const { return frontPoint->position().z; }
    float getBack() const { return backPoint->position().z; }
    static Handle<SceneObject> mineParent();
    /// Whether the collider is part of a vehicle that the player drives.
    static bool isPlayer(const Collider& collider);

    void collided(bool isStartTrigger);
    /// Drops a run under way without a score.
    void abandonRun();
    void playerHit();
    void newSpawn();
    void clearSpawnList();
    /// Draws a place, and keeps it if it is clear of every mine.
    bool tryPos();
    /// The nearest that has not gone off, or else `source_object`.
    Handle<Mine> getClosestMine(Vec3 targetPosition) const;

    void storedFields(Fields& f) override {
        f(leftPoint, rightPoint, frontPoint, backPoint, source_object, numMines, numTries, minDistance);
    }
    void onFirstFrame() override { self = this; }
    void onPhysicsStep() override { dropLeftRun(); }

private:
    void startRun();
    void finishRun();
    void layMine();
    void dropLeftRun();
    /// Runs are for free play: neither a race nor a mission is under way.
    static bool isFreePlay();

    static inline Handle<SceneObject> _mineParent;
    Handle<Motorcycle_Controller> runner;  ///< the vehicle that began the run
    Vec3 cachedPos;
    bool showedWarning = false;
};

/// The mine field's start gate or its goal.
class MinefieldStartEnd : public Component, public TriggerListener {
public:
    bool isStart = false;

    void storedFields(Fields& f) override { f(isStart); }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

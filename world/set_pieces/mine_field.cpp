/*
 * Runs the mine game from the start gate to the score. The gates call collided(), which starts a
 * run, finishes it or warns the player, and each mine set off reports to playerHit() through the
 * shared self handle. startRun() lays pooled mines into spawnList, and both finishRun() and
 * abandonRun() hand them back. Each physics step also drops a run whose vehicle has been replaced
 * or whose free play has ended.
 */
#include "world/set_pieces/mine_field.h"

#include <ranges>
#include <utility>

#include "core/pool_manager.h"
#include "core/tt.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"
#include "world/set_pieces/mine.h"

namespace adeda {

ADEDA_COMPONENT(MineField);
ADEDA_COMPONENT(MinefieldStartEnd);

namespace {

constexpr const char* kBestKey = "best_mine_score";
constexpr int kNoBest = -1;
constexpr float kThrowSpeed = 20;   // m/s
constexpr float kThrowHeight = 20;  // m above the field's object that a throw aims at

}  // namespace

void MinefieldStartEnd::onTriggerEnter(Collider& other) {
    if (MineField::self && MineField::isPlayer(other)) MineField::self->collided(isStart);
}

// The collider may be any part of the vehicle, so the controller is looked up from its object. A
// vehicle counts only if it is the player's car and is not being driven by the computer at the
// moment.
bool MineField::isPlayer(const Collider& collider) {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(collider.object());
    return vehicle && vehicle->isPlayerCar() && !vehicle->isAI;
}

// A run

void MineField::collided(bool isStartTrigger) {
    // A stale run goes first; otherwise gameInProgress would still be set and the start gate could
    // not begin a new one.
    dropLeftRun();
    if (!isFreePlay()) return;
    if (isStartTrigger) {
        // A run goes on through the gate: each of the vehicle's colliders enters it in turn.
        if (!gameInProgress) startRun();
    } else if (gameInProgress) {
        finishRun();
    } else if (!std::exchange(showedWarning, true)) {
        Instructor::flash("Please start a new game at the other side!");
    }
}

void MineField::startRun() {
    runner = Motorcycle_Controller::playerCar();
    numHits = 0;
    gameInProgress = true;
    newSpawn();
    Instructor::flash("Avoid hidden mines - reach the " + TT::green("goal ramp") + "! ");
}

void MineField::playerHit() {
    ++numHits;
    Instructor::flash(TT::red("Hit a mine!  Total: ") + TT::white(std::to_string(numHits)));
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    // The hit is already counted and shown by now; without a body only the throw is left out.
    if (!player || !player->body) return;
    player->hitMine();
    // Only the level offset to the field's object counts, with a fixed height added. From 20 m
    // away the aim is 20 across and 20 up, so the 20 m/s splits into about 14.1 each way; right at
    // the object the throw is straight up.
    const Vec3 aim = flattened(object().position() - player->object().position()) + kUp * kThrowHeight;
    player->body->setVelocity(normalized(aim) * kThrowSpeed);
}

void MineField::finishRun() {
    gameInProgress = false;
    int best = prefs::getInt(kBestKey, kNoBest);
    // Fewer hits are better, so the -1 that stands for no score needs its own test: no count is
    // below it. With a best of 5, a run of 5 hits is no record and one of 4 is.
    const bool isRecord = best == kNoBest || numHits < best;
    if (isRecord) {
        best = numHits;
        prefs::setInt(kBestKey, best);
        prefs::save();
    }
    Instructor::flash(TT::green(isRecord ? "New Record!" : "Finished!"));
    Instructor::flash(TT::white("Score: ") + TT::green(numHits) + TT::white(" hits!") +
                      TT::white("  Best: ") + TT::green(best));
    // Comes after the score is shown; it empties the field but leaves numHits as it is until the
    // next run.
    clearSpawnList();
}

bool MineField::isFreePlay() {
    return !RaceManager::currentRace && !MissionManager::currentMission;
}

// The garage and free play begun again take the player's vehicle away, and a race or mission its time.
void MineField::dropLeftRun() {
    const bool leftBehind = !runner || runner != Motorcycle_Controller::playerCar() || !isFreePlay();
    if (gameInProgress && leftBehind) abandonRun();
}

void MineField::abandonRun() {
    if (!gameInProgress) return;
    gameInProgress = false;
    numHits = 0;
    clearSpawnList();
}

// The mines

Handle<SceneObject> MineField::mineParent() {
    // Shared by all fields and made on first use, or again once the handle no longer points to an
    // object.
    if (!_mineParent) _mineParent = scene::create("Mine_Parent");
    return _mineParent;
}

void MineField::newSpawn() {
    clearSpawnList();
    for (int i = 0; i < numMines; ++i) layMine();
}

// Takes one mine from the pool and looks for a free place for it, up to numTries times. If the
// pool yields no mine, the field simply has one fewer.
void MineField::layMine() {
    const Handle<SceneObject> made = PoolManager::make("mine_source");
    const Handle<Mine> mine = made ? made->get<Mine>() : nullptr;
    if (!mine) return;
    cachedPos = source_object->object().position();
    made->setParent(mineParent());
    made->setPosition(cachedPos);
    // Listed while it still rests at the marker, so that clearSpawnList() finds it even if every
    // try fails. It also means that its own candidates must keep minDistance from the marker.
    spawnList.push_back(mine);
    for (int attempt = 0; attempt < numTries; ++attempt) {
        if (tryPos()) return made->setPosition(cachedPos);
    }
}

bool MineField::tryPos() {
    const Vec3 candidate{random::range(getLeft(), getRight()), frontPoint->position().y,
                         random::range(getBack(), getFront())};
    const auto crowds = [&](Handle<Mine> mine) {
        // Squares are compared to spare a root: at 32 m the limit is 1024, so a mine 30 m away
        // (900) rules the place out.
        return mine && lengthSquared(mine->object().position() - candidate) < square(minDistance);
    };
    if (std::ranges::any_of(spawnList, crowds)) return false;
    cachedPos = candidate;
    return true;
}

void MineField::clearSpawnList() {
    for (const Handle<Mine> mine : spawnList | std::views::reverse) {
        if (mine) PoolManager::unMake(mine->object());
    }
    spawnList.clear();
}

Handle<Mine> MineField::getClosestMine(Vec3 targetPosition) const {
    Handle<Mine> closest = source_object;
    // Any live mine beats infinity, and of two equally near the earlier in the list stays. With
    // none left the marker is returned, so callers need not expect an empty result unless
    // source_object is unset.
    float closestSquared = INFINITY;
    for (const Handle<Mine> mine : spawnList) {
        if (!mine || mine->asploded) continue;
        const float squared = lengthSquared(mine->object().position() - targetPosition);
        if (squared >= closestSquared) continue;
        closest = mine;
        closestSquared = squared;
    }
    return closest;
}

}  // namespace adeda

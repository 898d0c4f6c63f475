// Holding and launching a weapon, and being hit by one.
#include "core/pool_manager.h"
#include "core/sound/sound_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/competitor/target_locator.h"
#include "vehicles/effects/puff.h"
#include "vehicles/markers/car_hud.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/weapons/weapon.h"

namespace adeda {

namespace {

using enum Competitor::WeaponType;
using Sounds = SoundHandler::Sounds;

struct WeaponKind {
    Competitor::WeaponType type;
    const char* pool;  // null when there is nothing to hold
    bool firesForward;
    float range;      // m
    float halfAngle;  // degrees
    // Metres; cars at this distance or nearer are not targeted.
    float leastRange;
    Sounds sound;
};

/// In the order of the roulette.
constexpr std::array kKinds{
    WeaponKind{weapon_missile, "weapon_missile", true, 100, 45, 20, Sounds::weap_missile},
    WeaponKind{weapon_cannon, "weapon_cannon", true, 60, 44, 14, Sounds::weap_cannon},
    WeaponKind{weapon_stopsign, "weapon_stopsign", false, 54, 20, 30, Sounds::weap_stopsign},
    WeaponKind{weapon_oilslick, "weapon_oilslick", false, 54, 20, 30, Sounds::weap_oil},
    WeaponKind{weapon_boost, nullptr, false, 54, 20, 30, Sounds::weap_rocket},
};

constexpr float kOpponentReach = 1.4f;
constexpr float kOpponentLeastRange = 0.8f;
constexpr float kFlickerSlowdown = 1.1f;

// Null for a type without a row, such as weapon_none or weapon_random.
const WeaponKind* kindOf(Competitor::WeaponType type) {
    const auto found = std::ranges::find(kKinds, type, &WeaponKind::type);
    return found == kKinds.end() ? nullptr : &*found;
}

void hide(std::initializer_list<Handle<SceneObject>> models) {
    for (const Handle<SceneObject> model : models) {
        if (model) model->setActive(false);
    }
}

}  // namespace

// A running roulette blocks each change, even a forced one. Otherwise a held weapon gives way only
// to force or to weapon_none, which puts it away.
void Competitor::setWeapon(WeaponType inWeapon, bool force) {
    if (_chosingWeapon) return;
    if (!force && inWeapon != weapon_none && _currentWeapon != weapon_none) return;
    if (inWeapon == weapon_random) return setRandomWeapon();

    if (_currentWeaponObject) PoolManager::unMake(_currentWeaponObject->object());
    hideWeaponDetails();
    _currentWeapon = inWeapon;
    _currentWeaponObject = nullptr;
    // For weapon_none the work ends here, with the old object back in its pool and the models
    // hidden.
    if (!kindOf(inWeapon)) return;

    if (inWeapon != weapon_boost) takeWeaponObject();
    if (isPlayerStillRacing() && myHud) myHud->showWeaponIcon(inWeapon, this);
    if (_currentWeaponObject) mountWeaponObject();
    // A boost has no object by design; for other weapons a missing one means that the pool gave
    // nothing usable.
    if (!_currentWeaponObject && inWeapon != weapon_boost) return;
    _timeWeaponWasAccquired = time::now();
    if (isPlayerStillRacing()) SoundHandler::playClip(Sounds::popcone);
}

// Needs a current weapon whose row names a pool, so setWeapon keeps weapon_none and weapon_boost
// away from it.
void Competitor::takeWeaponObject() {
    const WeaponKind& kind = *kindOf(_currentWeapon);
    const Handle<SceneObject> taken = PoolManager::make(kind.pool);
    _currentWeaponObject = taken ? taken->get<Weapon>() : nullptr;
    if (!_currentWeaponObject) {
        // An object without a Weapon goes straight back, or the pool would lose it.
        if (taken) PoolManager::unMake(taken);
        return log::error("The pool {} holds no weapon", kind.pool);
    }
    // The pooled object stays out of sight while held, and the model on the car is shown in its
    // place.
    if (!kind.firesForward) {
        taken->setActive(false);
    } else if (const auto renderer = taken->get<MeshRenderer>()) {
        renderer->setEnabled(false);
    }

    const Handle<SceneObject> model = modelOfCurrentWeapon();
    if (model) model->setActive(true);
    // Weapons fired backwards smoke at their own model; the others, or one without a model, at the
    // spawn point.
    const Handle<SceneObject> smokePoint = !kind.firesForward && model ? model : weapon_spawn_point;
    if (smokePoint) Puff::makeManyPuffs(smokePoint->position(), false);
}

Handle<SceneObject> Competitor::modelOfCurrentWeapon() const {
    switch (_currentWeapon) {
        case weapon_missile: return weapon_detail_rocketlauncher;
        case weapon_cannon: return weapon_detail_cannon;
        case weapon_stopsign: return weapon_detail_stopsign;
        case weapon_oilslick: return weapon_detail_oilslick;
        default: return {};
    }
}

void Competitor::mountWeaponObject() {
    SceneObject& weapon = _currentWeaponObject->object();
    weapon.setParent(weapon_spawn_point);
    weapon.setLocalPosition(kZero);
    weapon.setRotation(lookRotation(object().forward()));

    // The order of the tests matters: an opponent returns before the exchange, so it can't use up
    // the player's one message.
    if (!isPlayerVehicle() || std::exchange(didShowWeaponMessage, true)) return;
    prefs::setInt("didShowWeaponMessage", 1);
    prefs::save();
    Instructor::flashAlone("Tap or shake to deploy weapon!");
}

void Competitor::hideWeaponDetails() {
    hide({weapon_detail_rocketlauncher, weapon_detail_cannon, weapon_detail_oilslick, weapon_detail_stopsign,
          weapon_detail_hookholder, weapon_hook});
}

void Competitor::setRandomWeapon() {
    // A second call during a roulette changes nothing, so it can't prolong the one that is
    // running.
    if (std::exchange(_chosingWeapon, true)) return;
    _weapon_flicker_delay_current = m_weapon_flicker_delay_start;
    _weapon_flicker_end_time = time::now() + m_weapon_flicker_totalTime;
    _weapon_flicker_next_time = time::now() + _weapon_flicker_delay_current;
}

// Moves the roulette on by at most one weapon per call. Once time is up, or with forceCurrent, the
// weapon shown last is handed over.
void Competitor::updateRandomWeapon(bool forceCurrent) {
    if (!_chosingWeapon) return;
    if (forceCurrent || time::now() > _weapon_flicker_end_time) {
        // Must be cleared first, because setWeapon refuses everything while it is set.
        _chosingWeapon = false;
        return setWeapon(kKinds[_tempWeaponSelection].type, false);
    }
    if (time::now() <= _weapon_flicker_next_time) return;

    // Goes from the last row back to the first, and carries on from the previous roulette's
    // result.
    _tempWeaponSelection = (_tempWeaponSelection + 1) % static_cast<int>(kKinds.size());
    hide(
        {weapon_detail_rocketlauncher, weapon_detail_cannon, weapon_detail_stopsign, weapon_detail_oilslick});
    if (isPlayerStillRacing()) {
        if (myHud) myHud->showWeaponIcon(kKinds[_tempWeaponSelection].type, this);
        SoundHandler::playClip(Sounds::popcone);
    }
    // Each wait is a tenth longer than the last, so the roulette slows down: 0.1 s would become
    // 0.11 s and then 0.121 s.
    _weapon_flicker_delay_current *= kFlickerSlowdown;
    _weapon_flicker_next_time = time::now() + _weapon_flicker_delay_current;
}

// Tries the ordinary boost first, whether or not a weapon is held. Then it looks for a target,
// fires and empties the slot.
void Competitor::launchCurrentWeapon(bool isAI) {
    boostIfAble();
    const WeaponKind* kind = kindOf(_currentWeapon);
    if (!kind) return;

    // Opponents aim more generously: a missile's 100 m and 45 degrees become 140 m and 63 degrees,
    // and its least range drops from 20 m to 16 m.
    const float reach = isPlayerVehicle() ? 1 : kOpponentReach;
    const float leastRange = kind->leastRange * (isPlayerVehicle() ? 1 : kOpponentLeastRange);
    TargetLocator::checkConeOfInfluence(object(),
                                        kind->firesForward ? object().forward() : -object().forward(),
                                        kind->halfAngle * reach, leastRange, kind->range * reach);
    const auto target = TargetLocator::most_central_target;
    // An opponent holds its fire until it has a target or has waited long enough, and then fires
    // without one. The player's shot goes off at once.
    if (isAI && !target && time::now() < _timeWeaponWasAccquired + m_AI_maximum_weapon_hold_time) return;

    if (kind->pool && isPlayerStillRacing()) playWeaponSound(SoundHandler::randomClip(kind->sound));
    // After the finish a boost is still used up, but gives no push.
    if (_currentWeapon == weapon_boost && !m_finishedRace) {
        autoBoost();
        if (isPlayerVehicle()) SoundHandler::playClip(kind->sound);
        if (m_AI_near_player) Puff::makeManyPuffs(position(), false);
    }
    // Taking the object out of the slot first keeps setWeapon below from returning a weapon in
    // flight to the pool.
    if (const auto weapon = std::exchange(_currentWeaponObject, nullptr))
        weapon->deploy(target, myController);
    setWeapon(weapon_none, false);
}

void Competitor::playWeaponSound(const Ref<AudioClip>& clip) {
    if (source_weapon && clip) source_weapon->play(clip);
}

// Character 0 may boost once its target is waypoint 7, and character 2 from waypoint 13.
void Competitor::boostIfAble() {
    const bool inControl = myController->isGrounded() && !isFlashing() && !doingCinematic() && !isReversing;
    // Each character waits three waypoints longer for its first boost than the one before.
    const bool isDue = _timeSinceReverse > 4 && targetID() > myCharacter * 3 + 6;
    if (myController->boostFuel() > 0.1f && inControl && isDue)
        myController->useNos(false, false, false, false, false);
}

void Competitor::setWeaponSkidTime(float seconds) {
    _weaponSkidTime = time::now() + seconds;
}

void Competitor::setWeaponSpinoutTime(float seconds) {
    // A hit during a spinout neither prolongs it nor changes its direction, whereas a new skid
    // time replaces the old one.
    if (_weaponSpinoutTime > time::now()) return;
    // Chosen once per hit, so the torque in applyWeaponHits pushes the same way throughout.
    _nextSpinoutLeft = random::value() > 0.5f;
    _weaponSpinoutTime = time::now() + seconds;
}

void Competitor::reduceVelocity() {
    body().setVelocity(kZero);
    body().setAngularVelocity(kZero);
}

void Competitor::applyWeaponHits() {
    if (_weaponSpinoutTime > time::now()) {
        body().addTorque(object().up() *
                         (_nextSpinoutLeft ? m_Steering_Spinout_Torque : -m_Steering_Spinout_Torque));
    }
    // The handbrake is on for one step in four, which makes the car slither rather than lock up.
    if (_weaponSkidTime > time::now()) WantedHandbrake = _fixedFrameCount % 4 == 0 ? 1 : 0;
}

}  // namespace adeda

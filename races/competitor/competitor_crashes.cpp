// Takedowns and their slow motion, the crash cinematic, and the flashing after a restore.
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/sound/sound_handler.h"
#include "core/tt.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

// Decides what a hard contact leads to and runs the timed effects that follow. The player's
// contacts end in a takedown with slow motion, or go to the controller as a breakage;
// notifyBreakage starts the cinematic, whose end restores the player's car. The cinematic and
// flash timers count down in physics steps to kIdle, while slow motion eases in unscaled time. The
// states block one another: canCrash refuses during a flash or a cinematic and soon after a
// restore, and a cinematic cancels slow motion.
constexpr float kCrashSpeed = 22;     // m/s into the world
constexpr float kTakedownSpeed = 12;  // m/s into a car
constexpr float kTakedownFuel = 0.4f;
constexpr float kRepeatTakedownFuel = 0.2f;
constexpr float kShieldAfterRestore = 4;  // s
constexpr float kTumbleSpin = 400;        // rad/s, of which the physics allows a little
constexpr float kOnItsRoof = -0.5f;       // the up axis' height

constexpr float kSlowScale = 0.25f;
constexpr float kScaleEaseRate = 4;  // per real second
constexpr float kScaleTolerance = 0.01f;

bool isCar(const Rigidbody& body) {
    return text::contains(body.name(), "_car") || text::contains(body.name(), "car_");
}

}  // namespace

void Competitor::onContactBegin(const Collision& collision) {
    if (!isPlayerVehicle()) return;
    const auto& contact = collision.contacts.front();
    if (!GameManager::liteMode) Puff::makePuff(contact.point, false);

    // This is the speed along the contact normal, so a scrape counts for little: 30 m/s into a
    // wall at 30 degrees closes at 15 m/s, which is below kCrashSpeed.
    const float closingSpeed = dot(contact.normal, collision.relativeVelocity);
    if (!collision.body) {
        if (closingSpeed > kCrashSpeed) myController->notifyBreakage(nullptr);
    } else if (isCar(*collision.body) && closingSpeed > kTakedownSpeed) {
        doTakedown(&collision);
    }
}

void Competitor::doTakedown(const Collision* coll) {
    if (!RaceManager::midRace()) return;
    // The victim is looked up on the body that was hit. Without a collision, or when that body has
    // no controller, the takedown still counts.
    if (const auto victim = coll && coll->body ? coll->body->get<Motorcycle_Controller>() : nullptr) {
        victim->notifyBreakage(nullptr);
    }
    if (!doingTimeeffects()) {
        doSlowTime(true);
        myController->setBoostFuel(myController->boostFuel() + kTakedownFuel);
    }
    if (isPlayerVehicle()) SoundHandler::playClip(SoundHandler::Sounds::clip_smash);
    // Counted here, where it is announced: slow motion and the flash after a restore skip the reward only.
    if (isPlayerStillRacing() && RaceManager::currentRace) RaceManager::currentRace->notifyTakedown();
    Instructor::flashAlone(TT::red("TAKEDOWN"));
}

void Competitor::doSlowTime(bool inWasTakedown) {
    if (!isPlayerStillRacing() || isFlashing() || doingTimeeffects()) return;
    // wasTakedown still tells of the previous slow motion here, as it is set further down. A
    // takedown that follows another thus adds 0.2 fuel to the 0.4 from doTakedown; otherwise
    // useNos is called.
    if (wasTakedown) {
        myController->setBoostFuel(myController->boostFuel() + kRepeatTakedownFuel);
    } else {
        myController->useNos(false, false, false, true, false);
    }
    isSlowing = true;
    wasTakedown = inWasTakedown;
}

void Competitor::updateSlowTime() {
    const float normal = FrameTicker::defaultScale;
    if (isSlowing) {
        easeTimeScale(kSlowScale);
        // Easing by lerp does not quite arrive, so each phase ends within 0.01 of its goal. One of
        // the two flags stays set at the change, which keeps doingTimeeffects true until the scale
        // is back. Going from 1 down to 0.26 takes about 1.1 real seconds.
        isReturning = timeScale <= kSlowScale + kScaleTolerance;
        isSlowing = !isReturning;
    } else if (isReturning) {
        easeTimeScale(normal);
        isReturning = timeScale < normal - kScaleTolerance;
        if (!isReturning) timeScale = normal;
    } else if (RaceManager::doingTutorialEffect()) {
        easeTimeScale(FrameTicker::kPausedScale);
    } else {
        timeTarg = timeScale = normal;
    }
    FrameTicker::doTutorial(timeScale);
}

void Competitor::easeTimeScale(float target) {
    timeTarg = target;
    // Scaled time would slow the easing down together with the game, so real time is used.
    timeScale = lerp(timeScale, target, time::unscaledDelta() * kScaleEaseRate);
}

bool Competitor::canCrash() const {
    return !isFlashing() && !doingCinematic() && timeSinceUntick > kShieldAfterRestore;
}

void Competitor::notifyBreakage(bool) {
    if (!canCrash()) return;
    doCinematic();
    if (isPlayerStillRacing() && RaceManager::lastRace) RaceManager::lastRace->notifyBreakage();
}

void Competitor::doCinematic() {
    if (!canCrash() || !RaceManager::midRace()) return;
    cancelSlowTime();
    // The timer runs from 1 down to kIdle at -1, so the cinematic lasts 2 s of physics time.
    cinematicTimer = 1;
    if (isPlayerVehicle()) {
        if (GameManager::Instance) GameManager::Instance->hideAllPrefabs();
        FrameTicker::saturationTimer = 4;
    }
    body().setAngularVelocity(Vec3{random::value(), random::value(), random::value()} * kTumbleSpin);
}

void Competitor::updateCinematic() {
    const auto player = playerCompetitor();
    const bool playerIsBusy = player && (player->doingCinematic() || player->doingTimeeffects());
    // Below -0.5 the car is tipped more than 120 degrees from upright. The player then gets the
    // cinematic, while a computer car is restored at once. Both wait while the player is in a
    // cinematic or in slow motion.
    if (object().up().y < kOnItsRoof && canCrash() && RaceManager::midRace() && !_isUnsticking &&
        !playerIsBusy) {
        isPlayerVehicle() ? doCinematic() : myController->nativeRestore();
    }
    if (!doingCinematic()) return;
    cinematicTimer -= time::kPhysicsStep;
    if (cinematicTimer <= kIdle) endCinematic();
}

void Competitor::endCinematic() {
    // Comes before the early return, so that the timer stops for computer cars too. A player who
    // has just finished gets no restore or boost, as finishRace sets m_finishedRace before this
    // runs.
    cinematicTimer = kIdle;
    if (!isPlayerStillRacing()) return;
    if (GameManager::Instance) GameManager::Instance->unHideAllPrefabs();
    FrameTicker::saturationTimer = 0;
    myController->nativeRestore();
    autoBoost();
}

void Competitor::doFlash() {
    if (GameManager::liteMode || myController->isAI) return;
    flashCache.clear();
    populateFlashCache(object());
    flashTimer = 2;
}

void Competitor::populateFlashCache(SceneObject& inTransform) {
    for (const Handle<Renderer> renderer : inTransform.getAllInChildren<Renderer>(Inactive::Include)) {
        // Parts that are hidden now stay out of the cache, or the flash would switch them on.
        if (renderer->enabled()) flashCache.push_back(renderer);
    }
}

void Competitor::updateFlasing() {
    if (!isFlashing()) return;
    // ffc counts driving steps, so the car changes between shown and hidden on every third one.
    // From 2 down to kIdle this goes on for 3 s.
    if (ffc % 3 == 0) showFlashCache(!showRenderers);
    flashTimer -= time::kPhysicsStep;
    if (flashTimer <= kIdle) stopFlash();
}

void Competitor::stopFlash() {
    // The countdown may run out in a hidden phase, so the parts are shown before the cache is
    // emptied.
    showFlashCache(true);
    flashCache.clear();
    flashTimer = kIdle;
}

void Competitor::showFlashCache(bool shown) {
    showRenderers = shown;
    for (const Handle<Renderer> renderer : flashCache) {
        if (renderer) renderer->setEnabled(shown);
    }
}

}  // namespace adeda

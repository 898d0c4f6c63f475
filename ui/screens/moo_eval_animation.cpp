/*
 * Animates the result card: the picture of the player's place glides to its end pose while eight
 * stars appear in turn, each with a blip. resetStars() hides the stars and sets the clock to zero,
 * choosePlacePicture() picks the picture, and doEval() moves both on by the frame's time.
 * recentStarVals decides which stars light up, so it must be filled before the first blip is due.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/uikit/label.h"
#include "missions/mission_manager.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_eval.h"

namespace adeda {
namespace {

/// Seconds after the card is up: this run's four stars, then the best four.
constexpr float kBlipTimes[] = {1.0f, 1.25f, 1.5f, 1.75f, 1.85f, 1.95f, 2.05f, 2.14f};
constexpr float kLitPitch = 1.1f;
constexpr float kUnlitPitch = 0.9f;
// Rows of the star states.
constexpr int kHeldBefore = 1;
constexpr int kEarnedNow = 2;

void showStar(Handle<SceneObject> star, bool shown, float alpha) {
    setShown(star, shown);
    if (const Handle<Widget> sprite = star ? star->get<Widget>() : nullptr) sprite->setAlpha(alpha);
}

}  // namespace

void Moo_Eval::resetStars() {
    evalTime = 0;
    starsBlipped_ = 0;
    for (const StarSlots& row : {starSpritesOn, starSpritesOff, alltimeOn, alltimeOff}) {
        // Both sprites of a star start hidden, so one that is not yet due shows neither its lit
        // nor its unlit form.
        for (const Handle<SceneObject> star : row) showStar(star, false, 0.5f);
    }
}

// A mission has no places, nor has a race that was given up.
void Moo_Eval::choosePlacePicture() {
    const Handle<RaceHandler> race = RaceManager::lastRace;
    const bool placed = !MissionManager::lastMission && race && !race->givenUp;
    // The position is used directly as the index of the picture, so first place has to be 0. With
    // -1 there is no picture to glide.
    const int place = placed ? RaceManager::getPositionForCompetitor(0) : -1;
    showOnly(img_eval_sources, place);
    img_eval = elementOrEmpty(img_eval_sources, place);
    if (img_eval && img_eval_start) {
        img_eval->setLocalPose(img_eval_start->localPosition(), img_eval_start->localRotation());
    }
}

void Moo_Eval::doEval() {
    movePlacePicture();
    if (const Handle<RaceHandler> race = RaceManager::lastRace) {
        setText(bonusText, RaceHandler::stringForBonusType(race->myBonusType));
    }
    evalTime += time::delta();
    // After a first race the clock runs on, but none of the stars appears.
    if (!wasFirstRace) blipDueStars();
}

void Moo_Eval::movePlacePicture() {
    if (!img_eval || !img_eval_end) return;
    // A share of the way that is left, so the picture slows down as it arrives: at speed 2 a frame
    // of 0.02 s covers 4 percent of the rest.
    const float step = time::delta() * img_eval_speed;
    img_eval->setLocalPosition(lerp(img_eval->localPosition(), img_eval_end->localPosition(), step));
    img_eval->setLocalEulerAngles(lerp(img_eval->localEulerAngles(), img_eval_end->localEulerAngles(), step));
}

void Moo_Eval::blipDueStars() {
    // A loop, so that a long frame catches up: if the clock goes from 1.2 to 1.6, the stars due at
    // 1.25 and 1.5 both appear. The count is tested first, which keeps the index inside the table
    // after the eighth star.
    for (; starsBlipped_ < countOf(kBlipTimes) && evalTime > kBlipTimes[starsBlipped_]; ++starsBlipped_) {
        const int star = starsBlipped_ % kStarCount;
        const bool earned = recentStarVals[kEarnedNow][star];
        if (starsBlipped_ < kStarCount) {
            blip(starSpritesOn[star], starSpritesOff[star], earned);
        } else {
            // A star held before but missed in this run is unlit in the first row and lit in this
            // one.
            blip(alltimeOn[star], alltimeOff[star], earned || recentStarVals[kHeldBefore][star]);
        }
    }
}

// An unlit star sounds too, only lower. Without an audio source the star still appears, in
// silence.
void Moo_Eval::blip(Handle<SceneObject> on, Handle<SceneObject> off, bool lit) {
    if (const Handle<AudioSource> source = get<AudioSource>()) {
        source->pitch = lit ? kLitPitch : kUnlitPitch;
        source->play();
    }
    showStar(on, lit, 1);
    showStar(off, !lit, 1);
}

}  // namespace adeda

/*
 * Converts between a mission's stored completion and its four stars, and handles the events that
 * cost the player a bonus. The completion is an integer preference that indexes
 * kStarsOfCompletion; getMarkerSprite unpacks it into stars and the star count, which numStars
 * reads on demand. Each bonus flag is tested and set in one step, so its message and voice aren't
 * repeated while it stays set. Voices go through speak, which is silent without a MissionManager.
 */
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"

namespace adeda {
namespace {

using Sounds = SoundHandler::Sounds;

constexpr double kFlipGrace = 5;  // s after the start

/// By CompletionTypes.
constexpr MissionHandler::Stars kStarsOfCompletion[] = {
    {false, false, false, false}, {true, false, false, false}, {true, true, false, false},
    {true, false, true, false},   {true, true, true, false},   {true, true, true, true},
};

}  // namespace

// Some sets of stars have no stored value of their own; rounding up would store stars never earned.
MissionHandler::CompletionTypes MissionHandler::completionForStars(const Stars& held) {
    const auto allHeld = [&held](const Stars& wanted) {
        for (std::size_t star = 0; star < held.size(); ++star) {
            if (wanted[star] && !held[star]) return false;
        }
        return true;
    };
    // Values run from fewer stars to more, and where both two-star values fit the three-star one fits too.
    for (int completion = static_cast<int>(std::size(kStarsOfCompletion)) - 1; completion > 0; --completion) {
        if (allHeld(kStarsOfCompletion[completion])) return static_cast<CompletionTypes>(completion);
    }
    return CompletionTypes::NoStars;
}

MissionHandler::CompletionTypes MissionHandler::currentCompletion() {
    if (std::exchange(completionDirty, false)) {
        completionCache = static_cast<CompletionTypes>(prefs::getInt("mission_" + myName));
    }
    return completionCache;
}

void MissionHandler::setCurrentCompletion(CompletionTypes completion) {
    completionCache = completion;
    // Left dirty so that the next read comes from the preferences again.
    completionDirty = true;
    prefs::setInt("mission_" + myName, static_cast<int>(completion));
    prefs::save();
}

int MissionHandler::numStars() {
    if (_numStarsDirty) getMarkerSprite();
    // Must follow getMarkerSprite, which marks the count dirty again through setNumStars.
    _numStarsDirty = false;
    return _numStars;
}

void MissionHandler::setNumStars(int count) {
    _numStars = count;
    _numStarsDirty = true;
}

MinimapManager::MarkerSprites MissionHandler::getMarkerSprite() {
    const int completion = static_cast<int>(currentCompletion());
    // A stored value outside the table leaves stars as it was.
    if (isIndexOf(completion, kStarsOfCompletion)) stars = kStarsOfCompletion[completion];
    setNumStars(static_cast<int>(std::ranges::count(stars, true)));
    using enum MinimapManager::MarkerSprites;
    if (!stars.front()) return ng_tex_4star_nostar;
    // Completions 1 to 4 share a sprite, so a single star already shows the three-star one.
    return stars.back() ? ng_tex_4star_fourstar : ng_tex_4star_threestar;
}

void MissionHandler::notifyTimeRanOut() {
    if (std::exchange(carArrivedLate, true)) return;
    complain();
    Instructor::flashLines({TT::blue(""), TT::blue("Too slow!"), "Time Bonus " + TT::red("lost!")});
}

void MissionHandler::notifyFlip() {
    // Starting puts the player's vehicle back on the road before the run has begun: that is no wreck.
    if (_currentState == MissionState::state_disabled || _currentState == MissionState::state_ended) return;
    // The grace test stands first, so a flip in the first 5 s doesn't use up carGotFlipped and a
    // later one still counts.
    if (time::now() - _startTime < kFlipGrace || std::exchange(carGotFlipped, true)) return;
    complain();
    Instructor::flashLines({"", TT::blue("Wrecked it!"), "No-Damage Bonus " + TT::red("lost!")});
}

void MissionHandler::notifyOthersFinishedFirst() {
    if (std::exchange(othersFinishedFirst, true)) return;
    Instructor::flashLines({"", TT::blue("Hit a civilian!"), "Safety Bonus " + TT::red("lost!")});
}

void MissionHandler::notifyDamage() {
    speak(Sounds::ouch);
}

void MissionHandler::notifyBigJump() {
    speak(Sounds::woo);
}

void MissionHandler::notifyHello() {
    speak(Sounds::hey);
}

void MissionHandler::complain() const {
    speak(random::value() > 0.5f ? Sounds::ouch : Sounds::toobad);
}

void MissionHandler::speak(Sounds passengerLine) const {
    // The two switches are independent, so one event can play both clips.
    if (doTaxiSounds()) SoundHandler::playClip(passengerLine);
    if (doPoliceSounds()) SoundHandler::playClip(Sounds::police_garbled);
}

bool MissionHandler::doTaxiSounds() const {
    return MissionManager::self && MissionManager::self->doTaxiSounds;
}

bool MissionHandler::doPoliceSounds() const {
    return MissionManager::self && MissionManager::self->doPoliceSounds;
}

}  // namespace adeda

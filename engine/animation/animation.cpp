/*
 * Plays named clips as a stack: `playing_` runs from oldest to newest, and each clip blends over
 * those before it by its fade weight. A clip is pushed at once or waits in `queued_` until
 * animate() finds the current one near its end. animate() then drops the clips that are fully
 * covered and poses the bones afresh from rest.
 */
#include "engine/animation/animation.h"

#include "engine/base/log.h"

namespace adeda {

ADEDA_COMPONENT(Animation);

void Animation::onCreate() {
    skeleton_.bind(object(), clips);
    if (playing_.empty() && !firstClip.empty()) play(firstClip);
}

int Animation::findClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i] && clips[i]->name == name) return static_cast<int>(i);
    }
    log::warning("{} has no clip named {}", object().path(), name);
    return -1;
}

std::string_view Animation::currentClip() const {
    return playing_.empty() ? std::string_view() : clips[playing_.back().clip]->name;
}

void Animation::play(std::string_view name) {
    // With a fade of 0 the weight is 1 from the start, so the next animate() drops all clips
    // before it.
    crossFadeQueued(name, 0, Queue::PlayNow);
}

void Animation::crossFade(std::string_view name, float seconds) {
    if (name == currentClip()) {
        queued_.clear();
    } else {
        crossFadeQueued(name, seconds, Queue::PlayNow);
    }
}

void Animation::crossFadeQueued(std::string_view name, float seconds, Queue queue) {
    const int clip = findClip(name);
    if (clip < 0) return;
    if (queue == Queue::AfterOthers) {
        queued_.push_back({clip, seconds});
    } else {
        queued_.clear();
        playing_.push_back({clip, seconds});
    }
}

void Animation::startQueuedClipWhenDue() {
    if (queued_.empty()) return;
    if (!playing_.empty()) {
        const Playback& current = playing_.back();
        const AnimationClip& clip = *clips[current.clip];
        const float secondsLeft = clip.seconds * (1 - clip.phaseAt(current.time));
        // Due once the time left fits the fade: a 2 s clip followed by a 0.3 s fade gives way at
        // 1.7 s. The frame time is the least margin, since with a fade of 0 a loop could otherwise
        // wrap past its end unnoticed.
        if (secondsLeft > std::max(queued_.front().fadeSeconds, time::delta())) return;
    }
    playing_.push_back(queued_.front());
    queued_.pop_front();
}

bool Animation::holdsLastPose() const {
    if (playing_.size() != 1 || !queued_.empty()) return false;
    const Playback& only = playing_.front();
    return !clips[only.clip]->loops && only.time >= std::max(clips[only.clip]->seconds, only.fadeSeconds);
}

void Animation::animate(float seconds) {
    // A 1 s clip that does not loop is still posed in the frame that passes 1 s, and skipped from
    // the next one on.
    if (holdsLastPose()) return;
    for (Playback& playback : playing_) playback.time += seconds;
    startQueuedClipWhenDue();
    if (playing_.empty()) return;

    // A clip that has faded in fully hides all before it.
    auto lowest = playing_.end() - 1;
    while (lowest != playing_.begin() && lowest->weight() < 1) --lowest;
    playing_.erase(playing_.begin(), lowest);

    skeleton_.startFromRest();
    for (const Playback& playback : playing_)
        skeleton_.blendIn(playback.clip, playback.time, playback.weight());
    skeleton_.applyToBones();
}

}  // namespace adeda

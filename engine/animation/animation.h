#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/skeleton.h"

namespace adeda {

/// Plays clips by name, one at a time, fading between them. An unknown name is logged and changes nothing.
class Animation : public Animated {
public:
    static constexpr float kDefaultFade = 0.3f;  // s
    enum class Queue { PlayNow, AfterOthers };

    std::vector<Ref<AnimationClip>> clips;
    /// Plays when the object is first shown, unless something else has been asked for.
    std::string firstClip;

    /// From its start, at once, dropping whatever is queued.
    void play(std::string_view name);
    /// Drops whatever is queued. A clip that is already playing just goes on.
    void crossFade(std::string_view name, float seconds = kDefaultFade);
    /// Always from the clip's start. After others, the fade ends as the clip before it does (a loop: its
    /// lap).
    void crossFadeQueued(std::string_view name, float seconds = kDefaultFade,
                         Queue queue = Queue::AfterOthers);

    /// The clip that is playing or fading in; empty before any.
    std::string_view currentClip() const;

    void storedFields(Fields& f) override { f(clips, firstClip); }
    void onCreate() override;
    void animate(float seconds) override;

private:
    struct Playback {
        int clip = 0;
        float fadeSeconds = 0;
        float time = 0;
        float weight() const { return time < fadeSeconds ? time / fadeSeconds : 1; }
    };

    int findClip(std::string_view name) const;
    bool holdsLastPose() const;
    void startQueuedClipWhenDue();

    Skeleton skeleton_;
    std::vector<Playback> playing_;  ///< each fades in over those before it
    std::deque<Playback> queued_;
};

}  // namespace adeda

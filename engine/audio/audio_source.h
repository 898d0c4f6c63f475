#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace adeda {

/// Plays one clip at a time. The fields may be changed at any moment; `clip` is read by `play`.
/// Sound runs in unscaled time, except that a positional loop (an engine, a siren) rests while the game does.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< 2 is an octave up
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Comes from the object's place and fades with distance; otherwise it is heard the same everywhere.
    bool positional = false;
    float minDistance = 8;    ///< m; full volume inside
    float maxDistance = 120;  ///< m; silent outside

    /// From the start, or from where `pause` left this same clip. Nothing without a clip or while not
    /// running.
    void play();
    /// Takes `newClip` as the clip and plays it.
    void play(Ref<AudioClip> newClip);
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }

    void storedFields(Fields& f) override {
        f(clip, volume, pitch, loop, mute, playOnEnable, positional, minDistance, maxDistance);
    }
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    // The source keeps its own place in the clip, so the game behaves the same whether or not it is heard.
    void advance(float seconds);

    Ref<AudioClip> playing_;
    State state_ = State::Stopped;
    double cursor_ = 0;  ///< s into the clip
    int take_ = 0;       ///< counts the starts, so that the mixer can tell a restart
};

/// Muffles the source on the same object while it is enabled.
class LowPassFilter final : public Component {
public:
    float cutoff = 800;  ///< Hz

    void storedFields(Fields& f) override { f(cutoff); }
};

/// The ears. Of several, the one enabled last hears; with none, positional sources are not heard.
class AudioListener final : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace adeda

#pragma once

#include <array>

#include "engine/scene/component.h"

namespace adeda {

class AudioClip;
class AudioSource;
class LowPassFilter;

/// The music player. Its object also carries an audio source and a low-pass filter.
class Choons : public Component {
public:
    static constexpr int kSilence = 0;
    static constexpr int kMenuMusic = 1;
    static constexpr int kGameMusic = 2;

    Ref<AudioClip> clipGarage;
    Ref<AudioClip> clipGame;
    // The garage's level meters.
    float heightMultiplierx = 60;  ///< UI units for a band at full level
    float heightSpeed = 2;         ///< per second
    int startOffset = 0;           ///< the band of the first bar

    int shouldPlay = kSilence;
    int isPlaying = kSilence;
    std::array<float, 16> posTarget{};  ///< the bars' heights

    void storedFields(Fields& f) override {
        f(clipGarage, clipGame, heightMultiplierx, heightSpeed, startOffset);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    void changeMusic();
    void moveSpectrumBars();

    Handle<AudioSource> mySource;
    Handle<LowPassFilter> myFilter;
};

}  // namespace adeda

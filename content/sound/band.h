// The instruments of the music, and a score to write for them.
#pragma once

#include <string_view>

#include "content/sound/wave.h"

namespace adeda::content {

struct Instrument {
    Wave (*play)(float hertz, float seconds);
    float gain;
    float pan = 0;   ///< -1 left to 1 right
    float echo = 0;  ///< how much of it comes back from either side
};

namespace band {

extern const Instrument kKick;
extern const Instrument kSnare;
extern const Instrument kHiHat;
extern const Instrument kOpenHat;
extern const Instrument kCymbal;
extern const Instrument kSynthBass;
extern const Instrument kRoundBass;
extern const Instrument kPad;
extern const Instrument kPluck;
extern const Instrument kKeys;
extern const Instrument kLead;
extern const Instrument kFlute;

}  // namespace band

/// A loop in four-four time. Lines are written one word a step: a note ("A4", "F#3"), notes joined by '+',
/// '-' to hold the last, '.' for a rest; '|' is ignored. Notes that ring past the end sound over the start.
class Score {
public:
    Score(float beatsPerMinute, int bars);

    /// `stepsPerBar` is 8 for quavers, 16 for semiquavers.
    void write(const Instrument& instrument, int bar, int stepsPerBar, std::string_view line,
               int transpose = 0);
    /// One bar, one character a semiquaver: 'x' is a hit, 'o' a soft one.
    void beat(const Instrument& drum, int bar, std::string_view hits);
    Ref<AudioClip> record(float peak) const;

private:
    void place(const Instrument& instrument, const Wave& sound, float at, float strength);

    float barSeconds_;
    Wave left_;
    Wave right_;
};

}  // namespace adeda::content

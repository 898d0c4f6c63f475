// The two pieces of music.
#include "content/sound/band.h"
#include "content/sound/sounds.h"
#include "engine/base/text.h"

namespace adeda::content {
namespace {

using namespace band;

// Bass lines are written in C and moved by bassShift, while voicing and broken hold actual
// pitches. A new chord therefore needs all its parts changed together.
struct Chord {
    int bassShift;  ///< semitones from C
    const char* voicing;
    const char* broken = "";
};

// "Island Rush": E minor, 138 beats a minute. Intro, verse, chorus, break, chorus: eight bars each.

constexpr Chord kEm{4, "G3+B3+E4", "E4 B4 G4 B4 E5 B4 G4 B4"};
constexpr Chord kC{0, "G3+C4+E4", "E4 C5 G4 C5 E5 C5 G4 C5"};
constexpr Chord kG{7, "G3+B3+D4", "D4 B4 G4 B4 D5 B4 G4 B4"};
constexpr Chord kD{2, "F#3+A3+D4", "D4 A4 F#4 A4 D5 A4 F#4 A4"};
// A negative shift takes the root below the written C: C2 is note 36, so here the bass plays 33,
// the A beneath it.
constexpr Chord kAm{-3, "A3+C4+E4", "E4 C5 A4 C5 E5 C5 A4 C5"};
constexpr Chord kB{-1, "F#3+B3+D#4", "D#4 B4 F#4 B4 D#5 B4 F#4 B4"};

// One chord a bar, looked up with bar % 8. Both tables need the same length, because the choice
// between them in raceMusic requires a single array type.
constexpr std::array kVerseChords{kEm, kEm, kC, kD, kEm, kEm, kAm, kB};
constexpr std::array kChorusChords{kC, kD, kG, kEm, kC, kD, kB, kB};

// Eight words a bar for eight bars, 64 in all. The bar signs are not checked, so one word too many
// or too few shifts everything after it.
constexpr const char* kVerseTune =
    "E4 - . G4 - . B4 - | A4 G4 A4 B4 - - . . | E4 - . G4 - . C5 - | B4 - A4 - F#4 - D4 - | "
    "E4 - . G4 - . B4 - | D5 B4 D5 E5 - - . . | C5 - B4 A4 - . E4 A4 | B4 - - - F#4 - B4 D#5";
constexpr const char* kChorusTune =
    "E5 - - G5 - - E5 - | F#5 - - D5 - - A4 - | B4 - D5 - G5 - F#5 G5 | E5 - - - . B4 D5 E5 | "
    "G5 - - E5 - - G5 - | A5 - - F#5 - - D5 E5 | F#5 - - - D#5 - F#5 - | B5 - - - - - . .";

void raceDrums(Score& score, int bar, bool isFull) {
    const bool isFill = bar % 8 == 7;
    score.beat(kKick, bar, "x...x...x...x...");
    // In the full pattern the closed hat leaves steps 2, 6, 10 and 14 empty, and the open hat
    // fills just those.
    score.beat(kHiHat, bar, isFull ? "xo.oxo.oxo.oxo.o" : "o.x.o.x.o.x.o.x.");
    if (isFull) score.beat(kOpenHat, bar, "..x...x...x...x.");
    // Each eighth bar swaps the backbeat for a fill that leads into the next section, where the
    // cymbal marks the first bar.
    score.beat(kSnare, bar, isFill ? "....x...o.oxoxxx" : "....x.......x...");
    if (bar % 8 == 0) score.beat(kCymbal, bar, "x");
}

Ref<AudioClip> raceMusic() {
    // Sections comes last and so counts the others: 5 * 8 = 40 bars, close to 70 s at 138 beats a
    // minute.
    enum Section { Intro, Verse, Chorus, Break, LastChorus, Sections };
    Score score(138, Sections * 8);
    for (int bar = 0; bar < Sections * 8; ++bar) {
        const int section = bar / 8;
        const bool isChorus = section == Chorus || section == LastChorus;
        // The first half of the break, bars 24 to 27, has no drums at all and one held bass note a
        // bar; the full beat of the verse returns at bar 28.
        const bool isHushed = section == Break && bar % 8 < 4;
        const Chord& chord = (isChorus ? kChorusChords : kVerseChords)[bar % 8];
        if (!isHushed) raceDrums(score, bar, isChorus);
        const char* bass = isChorus ? "C2 C3 C2 C3 C2 C3 C2 C3" : "C2 C2 C3 C2 C2 C3 C2 G2";
        score.write(kSynthBass, bar, 8, isHushed ? "C2 - - - - - - ." : bass, chord.bassShift);
        score.write(kPad, bar, 1, chord.voicing);
        // broken has eight notes, so playing it twice fills the sixteen steps. The verse goes
        // without it, which leaves room for the lead.
        if (section != Verse) score.write(kPluck, bar, 16, std::string(chord.broken) + ' ' + chord.broken);
    }
    // Each tune is written once from the first bar of its section and runs on through all eight,
    // unlike the accompaniment above, which goes bar by bar.
    score.write(kLead, Verse * 8, 8, kVerseTune);
    score.write(kLead, Chorus * 8, 8, kChorusTune);
    // The break repeats the verse tune an octave up on the flute; in the last chorus the flute
    // doubles the lead an octave below.
    score.write(kFlute, Break * 8, 8, kVerseTune, 12);
    score.write(kLead, LastChorus * 8, 8, kChorusTune);
    score.write(kFlute, LastChorus * 8, 8, kChorusTune, -12);
    return score.record(0.5f);
}

// "Open Garage": F major, 108 beats a minute. Groove, tune, bridge, tune: eight bars each.

constexpr Chord kFmaj7{5, "A3+C4+E4+G4"};
constexpr Chord kDm9{2, "F3+A3+C4+E4"};
constexpr Chord kGm7{7, "Bb3+D4+F4+A4"};
constexpr Chord kC9{0, "Bb3+D4+E4+G4"};
constexpr Chord kBbmaj7{-2, "A3+D4+F4"};
constexpr Chord kAm7{-3, "G3+C4+E4"};

// Again eight chords in each table, one a bar. These chords leave broken empty, since only the
// race music plays it.
constexpr std::array kGrooveChords{kFmaj7, kDm9, kGm7, kC9, kFmaj7, kDm9, kGm7, kC9};
constexpr std::array kBridgeChords{kBbmaj7, kAm7, kGm7, kFmaj7, kBbmaj7, kAm7, kGm7, kC9};

constexpr const char* kGarageTune =
    ". A4 C5 E5 - C5 - A4 | D5 - - - . F5 E5 D5 | Bb4 - D5 F5 - D5 - Bb4 | C5 - - - . . G4 G#4 | "
    "A4 - C5 E5 - G5 - E5 | F5 - - D5 - - A4 C5 | D5 - Bb4 - A4 - G4 - | E4 - G4 - - - . .";
constexpr const char* kGarageBridge =
    "F5 - - - D5 - F5 A5 | G5 - - E5 - - C5 - | D5 - - F5 - - Bb5 - | A5 - - - - - . . | "
    "F5 - - - D5 - F5 A5 | C6 - - G5 - - E5 - | F5 - G5 - A5 - Bb5 - | G5 - - - - - . .";

Ref<AudioClip> garageMusic() {
    enum Section { Groove, Tune, Bridge, LastTune, Sections };
    Score score(108, Sections * 8);
    for (int bar = 0; bar < Sections * 8; ++bar) {
        const Chord& chord = (bar / 8 == Bridge ? kBridgeChords : kGrooveChords)[bar % 8];
        score.beat(kKick, bar, bar % 2 == 0 ? "x.....o...x....." : "x.....o...x..o..");
        score.beat(kSnare, bar, bar % 8 == 7 ? "....x..o..o.x.ox" : "....x.......x..o");
        // Step 14 is left free for the open hat.
        score.beat(kHiHat, bar, "x.o.x.oox.o.x...");
        score.beat(kOpenHat, bar, "..............x.");
        score.write(kRoundBass, bar, 16, "C2 - - . . . C2 C3 . . G2 - . C2 G2 .", chord.bassShift);
        // Each X becomes the whole chord, its notes joined by '+', so the rhythm is written once
        // for all chords. The chords fall on steps 0, 6 and 11 and last 4, 2 and 3 steps.
        score.write(kKeys, bar, 16, text::replaced("X - - - . . X - . . . X - - . .", "X", chord.voicing));
        // The pad enters with the bridge and stays through the last tune, so the second half
        // sounds fuller.
        if (bar / 8 >= Bridge) score.write(kPad, bar, 1, chord.voicing);
    }
    score.write(kFlute, Tune * 8, 8, kGarageTune);
    score.write(kFlute, Bridge * 8, 8, kGarageBridge);
    score.write(kFlute, LastTune * 8, 8, kGarageTune);
    // The last time round, plucks double the flute an octave higher, which sets it apart from the
    // first tune.
    score.write(kPluck, LastTune * 8, 8, kGarageTune, 12);
    return score.record(0.5f);
}

}  // namespace

ADEDA_RECIPE(music) {
    saveAsset(soundResourceName(Sound::MusicRace, 0), raceMusic());
    saveAsset(soundResourceName(Sound::MusicMenu, 0), garageMusic());
}

}  // namespace adeda::content

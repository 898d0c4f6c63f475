// The loops of a vehicle: engines, tyres, wind and siren.
#include "content/sound/sounds.h"
#include "content/sound/wave.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace adeda::content {
namespace {

// Kept a whole number: run casts it to int to count its cycles, and a fraction would leave the end
// of the loop empty.
constexpr float kEngineLoopSeconds = 2;

struct PistonEngine {
    Sound sound;
    // An integer, so that a whole number of cycles fills the loop: 20 a second make 40 in two
    // seconds, and the rhythm carries on over the seam.
    int cyclesPerSecond;  ///< of all cylinders, at pitch 1
    std::vector<Vec2>
        firings;  ///< place in the cycle and strength: unevenness is what makes an engine burble
    float exhaustHertz;
    float raspHertz;
    float rasp;
    float drive;
};

// Spaces the firings equally, using the size before each insertion as the index: four strengths
// land at 0, 0.25, 0.5 and 0.75 of the cycle.
std::vector<Vec2> evenly(std::initializer_list<float> strengths) {
    std::vector<Vec2> firings;
    for (const float strength : strengths)
        firings.emplace_back(static_cast<float>(firings.size()) / strengths.size(), strength);
    return firings;
}

// Each firing is a thump that rings in the exhaust, and a puff of noise.
Wave run(const PistonEngine& engine) {
    // Seeding with the sound gives each engine its own irregularities, the same on every run.
    Random dice(static_cast<std::uint64_t>(engine.sound));
    const Wave thump = sine(0.08f, engine.exhaustHertz).decaying(0.011f) +
                       sine(0.08f, engine.exhaustHertz * 2.7f).decaying(0.006f) * 0.6;
    Wave loop(kEngineLoopSeconds);
    for (int cycle = 0; cycle < engine.cyclesPerSecond * static_cast<int>(kEngineLoopSeconds); ++cycle) {
        for (const Vec2& firing : engine.firings) {
            // The jitter is a fraction of a cycle: at 20 cycles a second, 0.006 is at most 0.3 ms,
            // enough to keep the loop from sounding mechanical.
            const float at =
                (static_cast<float>(cycle) + firing.x + dice.range(0.0f, 0.006f)) / engine.cyclesPerSecond;
            const Wave puff =
                noise(0.04f, dice.range(1, 1000)).bandPassed(engine.raspHertz, 1.2f).decaying(0.007f);
            // Wrapping lets the tail of the last firings ring over the start of the loop.
            loop.addWrapped(thump + puff * engine.rasp, at, firing.y * dice.range(0.88f, 1.0f));
        }
    }
    // Filters need a run-up: treat two turns of the loop and keep the second.
    Wave twice =
        (loop + loop.delayed(kEngineLoopSeconds)).highPassed(30).driven(engine.drive).lowPassed(2600);
    // The second turn begins with the filters as the first turn's end left them, so its own end
    // meets its start without a jump.
    twice.samples.erase(twice.samples.begin(), twice.samples.begin() + countOf(loop.samples));
    return twice;
}

// The steady tones complete whole cycles in their 2 s, 180 and 362 of them, and can repeat as they
// are. Noise has no period to cut at, so it goes through looped.
Wave turbine() {
    const Wave rush = noise(2.3f).bandPassed(420, 0.9f).looped(0.3f) * 3;
    return rush + sine(2, 90) * 0.5 + sine(2, 181) * 0.25 + sine(2, wobble(820, 0.004f, 3)) * 0.1;
}

Wave skid() {
    Wave squeal = noise(1.8f, 2).bandPassed(2400, 0.8f) * 0.12;
    // Three narrow, wavering bands give the squeal its pitches. Each takes its own noise so they
    // do not move together, and 1500 / hertz favours the low ones: about 1.7 at 880 Hz, 0.84 at
    // 1790.
    for (const float hertz : {880.0f, 1130.0f, 1790.0f}) {
        squeal = squeal + noise(1.8f, roundToInt(hertz)).bandPassed(wobble(hertz, 0.025f, hertz / 140), 45) *
                              (1500 / hertz);
    }
    return squeal.looped(0.3f);
}

Wave siren() {
    const Sweep wail = wobble(900, 0.3f, 0.5f);  // a whole number of cycles in the loop
    return sine(2, wail).driven(2.5f);
}

// Only sets the level. Fades like those of the one-shot effects would put an audible dip at the
// seam.
void saveLoop(Sound sound, const Wave& wave, float peak) {
    saveAsset(soundResourceName(sound, 0), monoClip(wave.withPeak(peak)));
}

}  // namespace

ADEDA_RECIPE(engineSounds) {
    // Cycles times firings set the pitch of the drone: the bike fires 24 * 4 = 96 times a second.
    // The chopper's two firings leave gaps of 0.41 and 0.59 of a cycle, hence its limp.
    const std::vector<PistonEngine> engines{
        {Sound::EngineSmall, 20, evenly({1, 0.75f, 0.9f, 0.7f}), 150, 1100, 1.6f, 1.8f},
        {Sound::EngineMuscle, 9, evenly({1, 0.5f, 0.6f, 1, 0.5f, 0.95f, 0.9f, 0.45f}), 95, 700, 1.6f, 2.6f},
        {Sound::EngineSport, 19, evenly({1, 0.7f, 0.9f, 0.75f, 1, 0.65f}), 210, 1500, 2.2f, 2.4f},
        {Sound::EngineTruck, 9, evenly({1, 0.8f, 0.9f, 0.7f, 1, 0.75f}), 72, 1300, 1.3f, 1.6f},
        {Sound::EngineBike, 24, evenly({1, 0.8f, 0.95f, 0.6f}), 240, 1400, 1.8f, 2.8f},
        {Sound::EngineChopper, 17, {{0, 1}, {0.41f, 0.85f}}, 105, 650, 2.4f, 3},
    };
    for (const PistonEngine& engine : engines) saveLoop(engine.sound, run(engine), 0.42f);
    saveLoop(Sound::EngineTurbine, turbine(), 0.5f);
    saveLoop(Sound::Skid, skid(), 0.55f);
    saveLoop(Sound::Wind, noise(3.5f, 3).bandPassed(wobble(650, 0.25f, 0.66f), 0.9f).looped(0.5f), 0.5f);
    saveLoop(Sound::Siren, siren(), 0.22f);
}

}  // namespace adeda::content

// What the player hears in the garage, in a race and in free play.
#include <cmath>

#include <gtest/gtest.h>

#include "core/sound/choons.h"
#include "core/sound/sound_handler.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/carkit/car_audio.h"
#include "engine/scene/scene.h"
#include "tools/playtest/session.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

using playtest::Session;

constexpr int kFullScale = 32767;
constexpr double kMostClippedShare = 1e-4;
// A seam may jump this many times the clip's usual step from one sample to the next.
constexpr float kLargestSeam = 6;

struct Loudness {
    double rms = 0;
    double clippedShare = 0;
};

Loudness measure(const std::vector<std::int16_t>& samples) {
    Loudness loudness;
    if (samples.empty()) return loudness;
    double sum = 0;
    int clipped = 0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
        clipped += std::abs(s) >= kFullScale - 1;
    }
    loudness.rms = std::sqrt(sum / static_cast<double>(samples.size())) / kFullScale;
    loudness.clippedShare = static_cast<double>(clipped) / static_cast<double>(samples.size());
    return loudness;
}

Loudness record(Session& session, const std::string& script, double seconds) {
    session.play(script);
    audio::startRecording();
    session.wait(seconds);
    return measure(audio::finishRecording());
}

// The jump from a looping clip's last frame to its first, against its typical step.
float seamJump(const AudioClip& clip) {
    const int channels = std::max(clip.channels, 1);
    const auto& s = clip.samples;
    if (s.size() < static_cast<std::size_t>(channels) * 4) return 0;
    double steps = 0;
    for (std::size_t i = channels; i < s.size(); ++i) steps += std::abs(s[i] - s[i - channels]);
    const double usual = std::max(steps / static_cast<double>(s.size() - channels), 8.0);
    float worst = 0;
    for (int c = 0; c < channels; ++c) {
        const int jump = std::abs(s[c] - s[s.size() - channels + c]);
        worst = std::max(worst, static_cast<float>(jump / usual));
    }
    return worst;
}

void expectSeamless(const Handle<AudioSource>& source) {
    if (!source || !source->loop || !source->clip) return;
    SCOPED_TRACE(source->object().path());
    EXPECT_LE(seamJump(*source->clip), kLargestSeam);
}

TEST(Mix, EveryBankHasClipsAndEveryLoopIsSeamless) {
    Session session;
    session.play("tap btn_yes\nuntil menu == moo_garage 10");
    ASSERT_TRUE(SoundHandler::self);
    for (int sound = 0; sound <= static_cast<int>(SoundHandler::Sounds::clip_smash); ++sound) {
        SCOPED_TRACE(sound);
        const SoundHandler::Bank& bank = SoundHandler::getClip(static_cast<SoundHandler::Sounds>(sound));
        EXPECT_FALSE(bank.empty());
        for (const Ref<AudioClip>& clip : bank) EXPECT_TRUE(clip && clip->length() > 0.05f);
    }
    const auto music = scene::findComponents<Choons>();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0]->clipGarage && music[0]->clipGame);
    for (const Ref<AudioClip>& clip : {music[0]->clipGarage, music[0]->clipGame})
        EXPECT_LE(seamJump(*clip), kLargestSeam);

    session.play("tap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1");
    for (const auto& source : scene::findComponents<AudioSource>(Inactive::Include)) expectSeamless(source);
}

TEST(Mix, NothingClipsAndTheEffectsRiseAboveTheMusic) {
    Session session;
    const Loudness garage = record(session, "tap btn_yes\nuntil menu == moo_garage 10\nwait 2", 6);
    const Loudness race = record(session,
                                 "tap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap btn_play\n"
                                 "until race.playing == true 10\nbot on",
                                 15);
    const Loudness freePlay = record(session,
                                     "bot off\ntap hud_changecontrols\ntap hud_exit\ntap btn_eval_close\n"
                                     "tap btn_gotoRaces\ntap btn_freeplay\nkey down Up\nwait 2",
                                     10);
    for (const Loudness& heard : {garage, race, freePlay}) {
        EXPECT_GT(heard.rms, 0.01);
        EXPECT_LE(heard.clippedShare, kMostClippedShare);
    }
    // The garage has only its music; out on the road the engines and tyres come on top of it.
    EXPECT_GT(race.rms, garage.rms * 1.2);
    EXPECT_GT(freePlay.rms, garage.rms * 1.2);
}

// The music plays on under the pause, but the police car's engine, siren and boost stand with the world.
TEST(Mix, APausedRaceHearsNoVehicle) {
    Session session;
    session.play(
        "pref cached_vehicle_id 4\ntap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap "
        "btn_play\n"
        "until race.playing == true 15\ntap hud_siren\nwait 1");
    const auto music = scene::findComponents<Choons>();
    ASSERT_EQ(music.size(), 1u);
    music[0]->object().get<AudioSource>()->mute = true;
    Motorcycle_Controller& car = *Motorcycle_Controller::playerCar();
    car.setBoostFuel(1);
    const auto press = [&car] { car.useNos(false, false, false, false, false); };
    press();
    session.wait(0.5);
    press();  // a double boost has a sound of its own
    const Loudness driving = record(session, "wait 0.2", 1);
    // Long enough for the click of the pause button and any boost sound to have ended. A recording starts
    // with what was last mixed before it, so the first is thrown away.
    record(session, "tap hud_changecontrols\nwait 2.5", 0.1);
    const Loudness paused = record(session, "", 1);
    EXPECT_GT(driving.rms, 0.02);
    EXPECT_LT(paused.rms, 0.001);
}

TEST(Mix, TheEnginesPitchFollowsItsRevs) {
    Session session;
    session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1");
    const Handle<Motorcycle_Controller> car = Motorcycle_Controller::playerCar();
    ASSERT_TRUE(car);
    const Handle<CarAudio> sound = car->object().getInChildren<CarAudio>();
    ASSERT_TRUE(sound && sound->engine);

    // Within a gear the pitch climbs with the speed, and it drops at each change up.
    float lowest = 10;
    float highest = 0;
    int climbs = 0;
    int drops = 0;
    float last = sound->engine->pitch;
    session.play("key down Up");
    for (int sample = 0; sample < 120; ++sample) {
        session.wait(0.1);
        const float pitch = sound->engine->pitch;
        climbs += pitch > last + 1e-3f;
        drops += pitch < last - 0.05f;
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
        last = pitch;
    }
    EXPECT_GE(highest - lowest, 0.3f);
    EXPECT_GE(drops, 2);
    EXPECT_GT(climbs, 60);
}

}  // namespace
}  // namespace adeda

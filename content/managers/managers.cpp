/*
 * Builds the root object of the first scene, with the managers as its components and child objects
 * for the voices, the music and the debug console. The function returns that object so that the
 * caller can attach the screens to it. The music child keeps the audio source, its filter and the
 * player together on one object. A separate function gives a city scene its pools and its start
 * guard, which stand apart from the managers.
 */
#include "content/managers/managers.h"

#include "content/sound/sounds.h"
#include "core/debug/clear_settings.h"
#include "core/debug/debug_logger.h"
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/pool_manager.h"
#include "core/scene_components.h"
#include "core/screen_manager.h"
#include "core/sound/choons.h"
#include "core/sound/sound_handler.h"
#include "engine/audio/audio_source.h"
#include "missions/mission_manager.h"
#include "races/race_manager.h"
#include "ui/screens/backscreen_manager.h"

namespace adeda::content {
namespace {

// Each slot of the handler is filled by name, so a new slot needs a line here as well or it keeps
// whatever default it was declared with. These sounds come from soundBank, whereas the music takes
// its tracks from soundClip.
void addVoices(SceneObject& managers) {
    SoundHandler& banks = *managers.addChild("Voices")->add<SoundHandler>();
    banks.clip_hey = soundBank(Sound::Hey);
    banks.clip_letsgo = soundBank(Sound::LetsGo);
    banks.clip_ouch = soundBank(Sound::Ouch);
    banks.clip_thanks = soundBank(Sound::Thanks);
    banks.clip_toobad = soundBank(Sound::TooBad);
    banks.clip_woo = soundBank(Sound::Woo);
    banks.clip_doitnow = soundBank(Sound::PoliceDoItNow);
    banks.clip_garbled = soundBank(Sound::PoliceGarbled);
    banks.clip_pthanks = soundBank(Sound::PoliceThanks);
    banks.clip_popcone = soundBank(Sound::Pop);
    banks.clip_alarm = soundBank(Sound::Alarm);
    banks.clip_weap_oil = soundBank(Sound::Oil);
    banks.clip_weap_missile = soundBank(Sound::Missile);
    banks.clip_weap_stopsign = soundBank(Sound::StopSign);
    banks.clip_weap_cannon = soundBank(Sound::Cannon);
    banks.clip_weap_rocket = soundBank(Sound::Rocket);
    banks.clip_nos = soundBank(Sound::Boost);
    banks.clip_morenos = soundBank(Sound::BoostMore);
    banks.clip_smash = soundBank(Sound::Smash);
}

void addMusic(SceneObject& managers) {
    SceneObject& music = *managers.addChild("Music");
    AudioSource& source = *music.add<AudioSource>();
    source.loop = true;
    source.volume = 0.4f;
    music.add<LowPassFilter>()->cutoff = 1100;

    Choons& player = *music.add<Choons>();
    player.clipGarage = soundClip(Sound::MusicMenu);
    player.clipGame = soundClip(Sound::MusicRace);
    player.startOffset = 1;  // the lowest band would dwarf the rest
    player.heightMultiplierx = 4000;
    player.heightSpeed = 9;
}

}  // namespace

Handle<SceneObject> addManagers() {
    const Handle<SceneObject> managers = scene::create("Managers");
    // First, so that a second manager object is gone before the rest of it can do anything.
    GameManager& game = *managers->add<GameManager>();
    game.stuntsEnabled = true;
    game.combosEnabled = true;

    // The component sits on the root, so the voices, the music and the console stay alive as its
    // children. A manager put on a root object of its own would need the same component.
    managers->add<DontDestroyOnLoad>();
    managers->add<Screen_Manager>();
    managers->add<FrameTicker>();
    managers->add<LevelManager>();
    managers->add<RaceManager>();
    managers->add<MissionManager>();
    managers->add<Backscreen_Manager>();
    managers->add<ClearSettings>();
    addVoices(*managers);
    addMusic(*managers);
    managers->addChild("Debug Console")->add<DebugLogger>()->Settings.StartHidden = true;
    return managers;
}

// Neither object hangs from the managers or is marked here to survive a load, so each scene that
// needs them has to call this itself.
void addCityManagers() {
    scene::create("StartGuard")->add<Squizzer>();
    scene::create("Pools")->add<PoolManager>();
}

}  // namespace adeda::content

// Every sound of the game. `soundClip(Sound::Skid)` stands in a stored field for the baked clip.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "content/recipe.h"
#include "engine/audio/audio_clip.h"

namespace adeda::content {

/// Engine loops idle at a pitch of about 0.6 and scream at about 2.2.
enum class Sound {
    // Loops
    EngineSmall,
    EngineMuscle,
    EngineSport,
    EngineTruck,
    EngineBike,
    EngineChopper,
    EngineTurbine,
    Skid,
    Wind,
    Siren,
    MusicMenu,
    MusicRace,
    // Vehicles
    Boost,
    BoostMore,
    GearShift,
    Bump,
    Crash,
    Smash,
    Glass,
    Scrape,
    // The world
    Pop,
    Pad,
    Flipper,
    Portal,
    WoodCrack,
    MetalClang,
    Splash,
    Explosion,
    Pickup,
    ZombieGroan,
    ZombieHit,
    // Weapons
    Oil,
    Missile,
    StopSign,
    Cannon,
    Rocket,
    // Screens
    Click,
    Blip,
    Star,
    CountBeep,
    GoBeep,
    Alarm,
    Fanfare,
    // Voices, each with several takes
    Hey,
    LetsGo,
    Ouch,
    Thanks,
    TooBad,
    Woo,
    PoliceDoItNow,
    PoliceGarbled,
    PoliceThanks,
    Count
};

constexpr int takesOf(Sound sound) {
    return sound >= Sound::Hey ? 2 : 1;
}

inline std::string soundResourceName(Sound sound, int take) {
    return "sounds/" + std::to_string(static_cast<int>(sound)) + '_' + std::to_string(take);
}

inline Ref<AudioClip> soundClip(Sound sound, int take = 0) {
    return resource<AudioClip>(soundResourceName(sound, take));
}

/// All takes, for a bank that picks one at random.
inline std::vector<Ref<AudioClip>> soundBank(Sound sound) {
    const int takes = takesOf(sound);
    std::vector<Ref<AudioClip>> clips;
    clips.reserve(static_cast<std::size_t>(std::max(takes, 0)));
    for (int take = 0; take < takes; ++take) clips.push_back(soundClip(sound, take));
    return clips;
}

}  // namespace adeda::content

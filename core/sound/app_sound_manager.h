/*
 * Holds the sound volumes and mute switches as globals, unmuted at first.
 */
#pragma once

namespace adeda {

struct AppSoundManager {
    static inline float SfxVolume = 1;
    static inline float _MusicVolume = 1;
    static inline bool MuteSfx = false;
    static inline bool MuteMusic = false;
};

}  // namespace adeda

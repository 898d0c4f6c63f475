#pragma once

#include "content/sound/sounds.h"

namespace adeda::content {

/// How a vehicle drives and sounds, in a driver's terms. The rig works out springs, forces and drag from it.
struct Handling {
    float mass = 1300;     ///< kg
    float topSpeed = 40;   ///< m/s without a boost
    float power = 115;     ///< W/kg; 115 reaches 100 km/h in about 4.3 s
    float cornering = 26;  ///< m/s² at full lock
    float travel = 0.3f;   ///< m of suspension
    Sound engine = Sound::EngineSmall;
    float enginePitch = 1;
};

/// At full throttle it cruises through town.
inline constexpr Handling kTrafficHandling{.topSpeed = 11.5f, .power = 30, .cornering = 20};

}  // namespace adeda::content

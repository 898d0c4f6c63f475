#pragma once

namespace adeda {
class RaceHandler;
}

namespace adeda::content {

class Track;

/// Stops the bake unless the race, as built, is what the game's code takes a race to be.
void checkRaceRules(const RaceHandler& race, const Track& track);

}  // namespace adeda::content

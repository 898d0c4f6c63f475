// The sixteen races. Race n + 8 runs course n the other way round.
#pragma once

#include <array>

namespace adeda::content {

// bonusType() in races.cpp turns these values into indexes of its own array, so an enumerator that
// is added or moved here needs the same change there.
enum class Bonus { noCrash, airtime, drift, nos, takedowns };

// The bonus also shapes the course: airtime makes Track place ramps, and nos raises the fuel cans
// asked for from three to five.
struct RaceEntry {
    const char* key;  ///< players' stars are stored under it: never change one
    const char* title;
    const char* description;
    Bonus bonus;
};

// Race numbers wrap at this count to find their course: race 11 runs course 11 % 8 = 3, in reverse
// because 11 is not below 8.
inline constexpr int kCourseCount = 8;

// A row's position is its race number, so moving a row gives it another course or direction. A row
// too many does not compile, but one too few does, and leaves a last entry with null strings.
inline constexpr std::array<RaceEntry, 2 * kCourseCount> kRaces{{
    {"crown", "Crown Circuit", "Once round the towers, with a twist at either end.", Bonus::nos},
    {"docks", "Dockside Dash", "Long straights, and deep water on both sides.", Bonus::noCrash},
    {"maple", "Maple Mayhem", "The neighbours have been warned.", Bonus::drift},
    {"runway", "Cleared for Take-off", "Flat out down the runway, and up.", Bonus::airtime},
    {"heron", "Heron Hills", "Over hill and dale through the park.", Bonus::drift},
    {"speedway", "Big Air Speedway", "They built it for stunts.", Bonus::airtime},
    {"skyway", "Skyway Showdown", "High over the city, with nowhere to hide.", Bonus::takedowns},
    {"grand", "Grand Tour", "Through downtown and out over the harbour.", Bonus::noCrash},
    {"crown_reverse", "Crown Jewels", "Downtown, sideways.", Bonus::drift},
    {"docks_reverse", "Cargo Hop", "Mind the gap.", Bonus::airtime},
    {"maple_reverse", "Road Rage Crescent", "There goes the neighbourhood.", Bonus::takedowns},
    {"runway_reverse", "Afterburner", "Wind her up and let her go.", Bonus::nos},
    {"heron_reverse", "Walk in the Park", "Keep it tidy, and keep off the grass.", Bonus::noCrash},
    {"speedway_reverse", "Demolition Oval", "Rubbing is racing.", Bonus::takedowns},
    {"skyway_reverse", "Sky High", "As if the road were not high enough.", Bonus::airtime},
    {"grand_reverse", "Adeda Grand Prix", "The whole city is watching.", Bonus::nos},
}};

}  // namespace adeda::content

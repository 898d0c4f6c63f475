#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The templates of the garage, by vehicle id. Race cars know each other by the "_car" in their names.
inline constexpr std::array kVehicleTemplates{"rally_car",   "sport_bike",      "muscle_car",  "pickup_car",
                                              "police_car",  "convertible_car", "police_bike", "hot_rod_car",
                                              "monster_car", "chopper_bike",    "flying_car",  "super_car"};
inline constexpr std::array kOpponentTemplates{"rival_car_0", "rival_car_1", "rival_car_2",
                                               "rival_car_3", "rival_car_4", "rival_car_5"};

/// The object that carries the VehicleManager, with every vehicle of the garage and the races. It outlives
/// scene loads.
Handle<SceneObject> addVehicleManager();

}  // namespace adeda::content

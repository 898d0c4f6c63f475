// The garage's list shows each vehicle by a small picture of its real model.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace adeda::content {

inline constexpr int kPortraitCount = 12;
/// By vehicle id.
inline constexpr const char* kVehicleNames[kPortraitCount] = {
    "Rally Hatch", "Sport Bike", "Muscle Car",    "Pickup",  "Police Car", "Convertible",
    "Police Bike", "Hot Rod",    "Monster Truck", "Chopper", "Flying Car", "Supercar"};

inline constexpr Vec2 kPortraitSize{168, 88};  ///< UI units
inline std::string portraitName(int vehicleId) {
    return "ui/vehicle_portrait" + std::to_string(vehicleId);
}

}  // namespace adeda::content

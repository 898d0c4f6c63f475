// Parts that cars, trucks and bikes have in common.
#pragma once

#include "content/kit/kit.h"
#include "content/vehicles/models/vehicle_model.h"

namespace adeda::content {

// Alpha is shine: tyres and plastic trim stay matte next to the paint.
inline constexpr Color kTyre = palette::kRubber.withAlpha(0.05f);
inline constexpr Color kTrim = palette::kCharcoal.withAlpha(0.2f);
inline constexpr Color kShadowed = palette::kInk.withAlpha(0);

// Makes a piece of a shape that was modelled in place on the vehicle.
Piece makePiece(const std::string& name, const Shape& inPlace, Vec3 pivot = kZero,
                Quat rotation = kNoRotation, Ref<Material> material = materials::glossy());
BreakablePiece makeBreakable(const std::string& name, const Shape& inPlace,
                             Ref<Material> material = materials::glossy());

struct WheelStyle {
    float radius = 0.38f;
    float width = 0.3f;
    float rimShare = 0.64f;  // of the radius
    Color rim = palette::kChrome;
    int spokes = 5;  // none: a domed hubcap
    float spokeWidth = 0.07f;
    Color sidewall = kTyre;
    int lugs = 0;  // tread blocks, for off-road tyres
    int sides = 14;
};

// About the X axis; a car's wheel shows its rim towards +X, a bike's on both sides.
Shape carWheel(const WheelStyle& style);
Shape bikeWheel(const WheelStyle& style);

// A round lamp in a chrome bowl, shining along +Z.
struct LampShapes {
    Shape bowl;
    Shape lens;
};
LampShapes roundLamp(Vec3 position, float radius, Color light = palette::kLampWhite);

// An open pipe that ends at the last point.
Shape exhaustPipe(const Path& path, float radius);
Shape coilSpring(Vec3 from, Vec3 to, float radius, Color color);
// A round instrument facing -Z, its needle at `reading` (0..1).
Shape dial(float radius, float reading, Color accent);
// Points on an upright arc about (z, y), in degrees from forward over the top, at `x`.
Path archPath(float x, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

}  // namespace adeda::content

// The models that line a race track. Each stands on y = 0 and is approached from -Z.
#pragma once

#include <string>

#include "content/kit/kit.h"

namespace adeda::content::furniture {

inline constexpr float kBarrierHeight = 1.05f;
inline constexpr float kRampLength = 11;
inline constexpr float kRampHeight = 1.25f;

/// Spans the road, with the race's name on both faces.
Shape gantry(const std::string& title, float halfWidth, Color livery);
/// The chequered start line.
Shape startLine(float halfWidth);
/// The bracket painted round a grid position.
Shape gridBox();
/// One block of a barrier, between two points on the ground.
Shape barrierBlock(Vec3 from, Vec3 to, Color color);
/// The posts and the dark board of a bend sign.
Shape arrowBoard();
/// Its chevrons, to be drawn self-lit; `side` is +1 to point right and -1 to point left.
Shape arrowChevrons(float side);
/// An arrow painted on the road.
Shape roadArrow(float side);
/// Its lip is at z = 0. It slopes down on all sides, so it is a wall from none.
Shape rampBody(float halfWidth);
/// What is painted on it and flies beside it.
Shape rampDressing(float halfWidth, Color livery);

Shape featherFlag(Color livery);
/// Two poles and a string of pennants across the road.
Shape bunting(float halfWidth, Color livery);
/// Its crowd faces -Z.
Shape grandstand(Color livery);
Shape hotAirBalloon(Color livery);
Shape blimp();

}  // namespace adeda::content::furniture

// The shapes that packages and missions share.
#pragma once

#include "content/kit/kit.h"

namespace adeda::content {

/// A wrapped box with a bow, 1 m wide and centred on the origin.
Shape parcel(Color paper, Color ribbon);
/// A column of light that stands on y = 0 and fades towards its top.
Shape beacon(Color color, float radius, float height);
/// A flat ring just above y = 0.
Shape halo(Color color, float radius, float width);

/// A child that shows see-through light and casts no shadow.
Handle<SceneObject> addLight(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                             float seenFrom = 0);
/// A child that turns about the vertical.
Handle<SceneObject> addSpinner(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                               Vec3 position, float seenFrom = 0);

}  // namespace adeda::content

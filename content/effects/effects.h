// Smoke, sparks, flames and marks, for other content to attach. The puffs ("puff_source", "puff_source_red",
// "puff_spin_wide", "car_source") and the three vehicle trails are templates of their own.
#pragma once

#include <string>

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/scene/scene.h"

namespace adeda {
class LensFlare;
class Material;
class ParticleSystem;
class TrailRenderer;
}  // namespace adeda

namespace adeda::content {

// For the vehicle catalogue, through templateNamed.
inline const std::string kWheelTrailTemplate = "wheel_trail";
inline const std::string kBoostTrailTemplate = "boost_trail";
inline const std::string kWindTrailTemplate = "wind_trail";
/// A particle system, not emitting, for the wheel of a motorbike.
inline const std::string kWheelSmokeTemplate = "wheel_smoke";

// Shared materials, tinted by the colours of whatever wears them.
namespace effect_materials {
Ref<Material> smoke();   ///< a blended cloudlet
Ref<Material> glow();    ///< an additive round spot
Ref<Material> streak();  ///< a blended ribbon with soft sides
Ref<Material> beam();    ///< an additive ribbon with soft sides
}  // namespace effect_materials

/// The root object that holds the scene's tyre marks.
Handle<SceneObject> addSkidmarks();

// Each of these makes a child of `parent`.

/// Not emitting.
Handle<ParticleSystem> addTyreSmoke(Handle<SceneObject> parent, Vec3 position);
/// Points backward, and has an emission rate of 0; 50 is a full flame.
Handle<ParticleSystem> addNitroFlame(Handle<SceneObject> parent, Vec3 position);
/// Not emitting.
Handle<ParticleSystem> addSparks(Handle<SceneObject> parent, Vec3 position);
/// A slow column, as from a chimney; `width` in metres at its foot.
Handle<ParticleSystem> addRisingSmoke(Handle<SceneObject> parent, Vec3 position, float width);
/// Twinkles round something to collect or drive through.
Handle<ParticleSystem> addSparkles(Handle<SceneObject> parent, Color color, float radius);
Handle<LensFlare> addFlare(Handle<SceneObject> parent, const std::string& name, Vec3 position, Color color,
                           float size = 1.2f);

/// Goes on `object` itself, disabled: the smoke behind a missile or shell.
Handle<TrailRenderer> addSmokeTrail(Handle<SceneObject> object, float width);

}  // namespace adeda::content

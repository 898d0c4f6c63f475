#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace adeda {

class Texture;

/// A sun, shining along its object's forward axis. Each camera is lit by one: the latest to be enabled on a
/// layer that the camera sees. Without any, a plain one without shadows stands in.
class Light : public Component {
public:
    enum class Shadows : std::uint8_t { None, Hard };

    Color color{1.0f, 0.82f, 0.52f};
    float intensity = 0.56f;
    Shadows shadows = Shadows::Hard;

    static Handle<Light> forLayers(LayerMask layers);

    void storedFields(Fields& f) override { f(color, intensity, shadows); }
    void onEnable() override;
    void onDisable() override;
};

/// The sky, the light that it gives and the haze under it.
struct Air {
    Color zenith = Color::hex(0x2F7FE0);
    Color lowSky = Color::hex(0x8CCBF5);
    Color horizon = Color::hex(0xFBE6CB);    ///< distant things fade into the sky behind them
    Color skyLight{0.66f, 0.72f, 0.88f};     ///< on surfaces that face up
    Color groundLight{0.66f, 0.61f, 0.62f};  ///< on those that face down
    float fogStart = 70;                     ///< metres
    float fogEnd = 600;                      ///< both come nearer for a camera whose far clip is nearer
    /// A band that goes twice round the sky, from the horizon up; blended by its alpha.
    Ref<Texture> clouds;

    void storedFields(Fields& f) {
        f(zenith, lowSky, horizon, skyLight, groundLight, fogStart, fogEnd, clouds);
    }
};

/// Puts an Air in the scene. A camera picks one as it picks its light, and has the default Air without any.
class Atmosphere : public Component {
public:
    Air air;

    static Handle<Atmosphere> forLayers(LayerMask layers);

    void storedFields(Fields& f) override { f(air); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace adeda

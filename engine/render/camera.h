#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace adeda {

class Camera;
class Texture;

/// Mix-in for components on a camera's object. The calls reach enabled components, also while nothing is
/// drawn.
class CameraListener {
public:
    virtual void onBeforeRender(Camera&) {}
    virtual void onAfterRender(Camera&) {}

protected:
    ~CameraListener() = default;
};

/// Looks along its object's forward axis. Running cameras draw in order of depth.
class Camera : public Component {
public:
    /// What is behind the things that it draws. With Depth and Nothing, what earlier cameras drew.
    enum class Clear : std::uint8_t { Sky, Color, Depth, Nothing };

    float fieldOfView = 60;  ///< degrees, bottom to top
    float nearClip = 0.3f;
    float farClip = 600;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height seen, in metres
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Sky;
    Color backgroundColor = kBlack;
    Rect viewport{0, 0, 1, 1};   ///< as shares of the screen or the target
    Ref<Texture> targetTexture;  ///< a Texture::renderTarget; null for the screen
    bool drawsShadows = true;    ///< an orthographic camera never does

    /// The running cameras, by depth.
    static std::vector<Handle<Camera>> all();
    /// The running camera tagged "MainCamera", else the first perspective one that draws to the screen.
    static Handle<Camera> main();

    Rect pixelRect() const;
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels. Their z
    // is metres in front of the camera, and negative behind it.

    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    Ray screenPointToRay(Vec2 point) const;
    /// Whether any of the box may be in view.
    bool sees(const Bounds& bounds) const;

    void storedFields(Fields& f) override {
        f(fieldOfView, nearClip, farClip, orthographic, orthographicSize, depth, cullingMask, clear,
          backgroundColor, viewport, targetTexture, drawsShadows);
    }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace adeda

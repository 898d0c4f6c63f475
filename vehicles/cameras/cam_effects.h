#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Camera;

/// Publishes the game camera, and widens its view while the player boosts or flies.
class CamEffects : public Component {
public:
    static inline Handle<CamEffects> self;
    static inline float defaultFOV = 0;
    static inline float FOVMax = 0;
    static inline float targetFOV = 50;

    static Handle<Camera> currentCamera() { return _currentCamera; }
    /// The camera's present field of view becomes the default.
    static void setCurrentCamera(Handle<Camera> camera);

    float FOVTime = 1;  ///< 1/s
    /// Effects and lights that the quality setting switches.
    std::vector<Handle<Component>> hiQualityScripts;
    std::vector<Handle<Component>> medQualityScripts;
    std::vector<Handle<Component>> lowQualityScripts;

    void storedFields(Fields& f) override {
        f(FOVTime, hiQualityScripts, medQualityScripts, lowQualityScripts);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    static inline Handle<Camera> _currentCamera;
};

}  // namespace adeda

#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace adeda {

/// Switches the game camera between the driver's seat (id 0) and the chase view (id 1).
class CameraSwitch : public Component, public CameraListener {
public:
    static inline Handle<CameraSwitch> Instance;
    /// Posted by a vehicle; taken once both are set.
    static inline Handle<SceneObject> nextDashTarget;
    static inline Handle<SceneObject> nextFollowTarget;

    int startCamera = 0;
    std::vector<Handle<SceneObject>> targetTransforms;

    void doCameraSwitch(bool fromMenu);
    bool onSecondCamera() const { return curCamID == 1; }
    int getCamID() const { return curCamID; }
    /// Lets the chase camera run without changing the chosen view.
    void gotoMenuCamera();

    void storedFields(Fields& f) override { f(startCamera); }
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    /// The vehicle is drawn between two steps, and the seat with it.
    void onBeforeRender(Camera&) override { sitInVehicle(); }
    /// The dash target the camera is put on, or null while it looks from anywhere else (an intro shot).
    Handle<SceneObject> seat() const;

private:
    void enableChase(bool enabled);
    void sitInVehicle();
    void standInForChase();

    int curCamID = 0;
};

}  // namespace adeda

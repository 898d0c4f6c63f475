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
    /// The result card looks on from the chase view; the view chosen for the race comes back with the next
    /// one (`resumeChosenView`) unless the player picks another meanwhile.
    void gotoMenuCamera();
    void resumeChosenView();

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

    static constexpr int kNoView = -1;

    int curCamID = 0;
    int chosenCamID = kNoView;  ///< the view to come back to after the result card
};

}  // namespace adeda

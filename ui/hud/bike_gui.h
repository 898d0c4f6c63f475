#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Label;
class SpriteWidget;

/// A motorbike's dashboard, on the bike's own object.
class BikeGUI : public Component {
public:
    bool isRunning = false;
    /// Copied under the UI root. Widgets left empty below are looked for in the copy, by their field names.
    Handle<SceneObject> dashboardTemplate;
    Handle<SpriteWidget> tachometerNeedle;
    Handle<SpriteWidget> barShiftGUI;  ///< the boost reserve
    Handle<Label> speedText, GearText;

    int gearst = 0;
    float thisAngle = -150;  ///< of the needle, degrees

    void storedFields(Fields& f) override {
        f(isRunning, dashboardTemplate, tachometerNeedle, barShiftGUI, speedText, GearText);
    }
    void onFrame() override;
    void onDestroy() override;

private:
    void spawnDashboard();

    Handle<SceneObject> dashboard_;
    bool spawned = false;
};

}  // namespace adeda

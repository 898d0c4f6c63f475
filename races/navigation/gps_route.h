#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace adeda {

class LineRenderer;
class NavAgent;

/// A navigation path drawn as a line above the city, where the minimap sees it.
class GPSRoute : public Component {
public:
    Handle<adeda::NavAgent> NavAgent;
    Handle<LineRenderer> GPSTrail;
    bool DrawLines = false;
    Vec3 GPSHeightAdjustment;

    Vec3 StoredDestination;
    bool HasPathBeenDrawn = false;
    bool NeedsUpdatingPerFrame = false;
    bool HasUpdatedOnce = false;
    bool IsNavAgentPaused = true;

    bool IsPathReady() const { return pathReady_; }
    /// The length of the first leg.
    float DistToNextCorner() const { return firstLeg_; }
    Routine SetPathDrawnState();

    void storedFields(Fields& f) override { f(NavAgent, GPSTrail, DrawLines, GPSHeightAdjustment); }

protected:
    void beginRoute(Vec3 destination);
    bool wantsUpdate() const { return NeedsUpdatingPerFrame || !HasUpdatedOnce; }
    /// The line is wanted but has been switched off.
    bool isLineSwitchedOff() const;
    void showLine(bool shown);
    /// The width is in units of the minimap's icons, so that the line keeps its size on screen.
    void setLineWidth(float iconUnits);
    void resumeAgent();
    bool agentHasPath() const;
    /// False when the path is not fit to draw.
    bool draw(const NavPath& path);

    bool pathReady_ = false;

private:
    float firstLeg_ = 0;
};

}  // namespace adeda

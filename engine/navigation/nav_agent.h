#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"

namespace adeda {

/// Finds paths from a place on the scene's navigation mesh. On a vehicle it only advises; with `movesObject`
/// it also carries its object along its path.
class NavAgent : public Component {
public:
    float speed = 1;         ///< m/s when it moves its object; a driver may read it as its throttle
    float radius = 0.5f;     ///< m that its paths keep from corners
    bool autoRepath = true;  ///< a partial path is searched again once its end is reached
    bool movesObject = false;
    NavAreaCosts areaCosts = kEvenNavCosts;

    /// Puts the agent on the mesh at that point; false, and nothing changes, when there is none nearby.
    bool warp(Vec3 point);
    /// The path is pending until the agent's next frame.
    void setDestination(Vec3 destination);
    /// Searches at once; the result is also the agent's own path from then on.
    NavPath calculatePath(Vec3 destination);
    void resetPath();
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    /// An unknown area is ignored.
    void setAreaCost(int area, float cost);

    bool pathPending() const { return pending_; }
    /// Complete, too, while it has nowhere to go.
    NavPath::Status pathStatus() const { return path_.status; }
    const NavPath& path() const { return path_; }

    void storedFields(Fields& f) override { f(speed, radius, autoRepath, movesObject, areaCosts); }
    void onFrame() override;

private:
    Vec3 place() const { return place_.value_or(object().position()); }
    void moveTo(Vec3 point);
    void advance(float metres);

    std::optional<Vec3> place_;
    Vec3 destination_;
    NavPath path_{NavPath::Status::Complete};
    std::size_t nextCorner_ = 0;
    bool pending_ = false;
    bool stopped_ = false;
};

}  // namespace adeda

// A short way to describe a chain of road sections:
//
//     RoadChain ramp(settings, {start, lookRotation(north)});
//     ramp.to(bend, fromEuler(0, 45, -20), 6).to(top, fromEuler(0, 90, 0), 4, [](RoadSettings& s) {
//     s.hasTunnel = true; }); scenery.add(Look::viaduct, ramp.shape(colours));
#pragma once

#include <functional>

#include "content/city/geometry.h"
#include "content/kit/kit.h"
#include "tools/roadbuilder/mc_road.h"

namespace adeda::content {

using MeshCore::RoadSettings;

/// The colour that each cell of the road atlas takes.
struct RoadColors {
    Color asphalt = palette::kAsphalt;
    Color concrete = palette::kConcrete;
    Color paving = palette::kPavement;
    Color verge = palette::kGrass;
    Color wood = palette::kWood;
    Color warning = palette::kYellow;

    Color of(RoadUVs::roadTypes cell) const;
};

/// A bare roadway of the given width with the atlas's cells put to their usual uses: add to it.
RoadSettings roadway(float width);

/// Its sections are scene objects only for as long as it lives.
class RoadChain {
public:
    /// Changes one section's settings. Its End values carry over to the next section's start.
    using Change = std::function<void(RoadSettings&)>;

    RoadChain(const RoadSettings& settings, Vec3 start, Quat rotation)
        : settings_(settings), end_(start), endRotation_(rotation) {}
    RoadChain(const RoadSettings& settings, const Pose& start)
        : RoadChain(settings, start.position, start.rotation()) {}
    ~RoadChain();
    RoadChain(const RoadChain&) = delete;
    RoadChain& operator=(const RoadChain&) = delete;

    /// Adds a section that curves on to there.
    RoadChain& to(Vec3 position, Quat rotation, int segments, const Change& change = {});
    RoadChain& to(const Pose& pose, int segments, const Change& change = {}) {
        return to(pose.position, pose.rotation(), segments, change);
    }

    const std::vector<Handle<MeshCore::MCRoad>>& sections() const { return sections_; }
    /// All sections as one shape, for the road atlas.
    Shape shape(const RoadColors& colors = {}) const;
    /// Where the sections' lights stand, facing the road.
    std::vector<Pose> lights() const;

private:
    RoadSettings settings_;
    Vec3 end_;
    Quat endRotation_;
    std::vector<Handle<MeshCore::MCRoad>> sections_;
};

}  // namespace adeda::content

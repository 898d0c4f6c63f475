// The road builder's geometry, which knows nothing of scenes: settings in, points and quads out.
#pragma once

#include <optional>
#include <vector>

#include "tools/roadbuilder/mc_road_bez.h"
#include "tools/roadbuilder/road_settings.h"

namespace adeda::MeshCore {

/// One point for each sample of the spine.
using Line = std::vector<Vec3>;
using Lines = std::vector<Line>;

struct QuadBuffers {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

class RoadGeometry : public RoadSettings {
public:
    /// What a point of the cross-section belongs to. The first four stack outwards from the spine.
    enum Band {
        TYPE_CENTER = 0,
        TYPE_LANE = 1,
        TYPE_SIDEWALK = 2,
        TYPE_GROUND = 3,
        kTunnelInner = 6,
        kTunnelOuter = 7,
        kTriggerBottom = 8,
        kTriggerTop = 9,
        kBarrierBottom = 10,
        kBarrierTop = 11,
        kPostBottom = 14,
        kPostTop = 16,
        kSupportBottom = 18,
        kSupportTop = 20,
        kLight = 24,
    };

    struct Frame {
        Vec3 base;
        Vec3 right;
        Vec3 up;
    };

    static Vec3 Right(Quat q);
    static Vec3 Up(Quat q);
    /// Points backwards: the negated image of +Z.
    static Vec3 Forward(Quat q);

    Vec3 startPos() const { return standalone_mode ? kZero : _startPos; }
    Quat startRotation() const { return fromEuler(slopeStart, turnStart, bankStart); }
    Quat endRotation() const { return fromEuler(slopeEnd, turnEnd, _bankEnd); }
    Vec3 penultimatePos() const { return _penultimatePos; }
    Vec3 exitVector() const { return endPos - _penultimatePos; }
    /// At least one segment, and no negative count.
    bool hasUsableCounts() const;

    // The stages, in their order. Each needs the one before, with the settings unchanged.

    /// `placement` is the world rotation of the road's object.
    void sampleSpine(Quat placement = kNoRotation);
    void layBands();
    void joinStrips();
    QuadBuffers roadQuads() const;
    QuadBuffers sideWallQuads() const;

    int sampleCount() const { return int(spineSegs.size()); }
    /// Of all eight bands: the quads across the road.
    int lineCount() const;
    Frame frameAt(int sample) const;
    Vec3 bandPoint(int band, int line, int sample, bool left) const;
    /// Appends that point, or for a post or support the four corners round it.
    void appendBandPoints(int band, int line, int sample, bool left, Line& list) const;

    // Results.
    std::optional<MCRoadBez> currentBezier;
    Line spineSegs, spineForwards, spineRights, spineUps;
    Lines leftCarriageSegs, rightCarriageSegs, leftSegs, rightSegs;
    Lines leftBorderSegs, rightBorderSegs, leftGroundSegs, rightGroundSegs;
    Lines leftBarrierBottoms, leftBarrierTops, rightBarrierBottoms, rightBarrierTops;
    Lines leftTriggerBottoms, leftTriggerTops, rightTriggerBottoms, rightTriggerTops;
    Lines tunnelStrips, tunnelStripsOuter;
    std::vector<Vec3>
        leftPostBottoms;  ///< the posts and supports of both sides: four corners below, four above
    Lines strips;         ///< a cross-section for each sample, from left to right
    Lines trigStrips;     ///< always empty

protected:
    /// Whether a sample carries a support or light. Brings the spacing and offset into range first.
    static bool isChosen(int sample, int& spacing, int& offset);

private:
    float shareAt(int sample) const { return std::min(float(sample) / lengthSegs, 1.0f); }
    Lines linesOf(int band, int count, bool left) const;
    void layBoxes();

    Vec3 _penultimatePos{0, 0, 8};
    Vec3 objectUp_ = kUp;
};

}  // namespace adeda::MeshCore

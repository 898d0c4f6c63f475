/*
 * Turns the settings and the sampled spine into lines of points along the road, then into one
 * strip across it for each sample. CrossSection works in two dimensions, and bandPoint carries its
 * answer into the road's space through frameAt; the two sides differ in their counts, their raised
 * flag and the sign of the distance. layBands fills the lines by that path, and joinStrips
 * arranges the four stacked bands around the spine. Sampling the spine comes first, because
 * sampleCount() is the size of spineSegs and every loop here runs over it.
 */
#include "tools/roadbuilder/road_geometry.h"

namespace adeda::MeshCore {
namespace {

using enum RoadGeometry::Band;

/// One side of the road at one sample. Its points are (distance outwards from the spine, height).
class CrossSection {
public:
    // Picks the side's counts and raised flag once, so the measures below needn't ask for the
    // side. It keeps a reference to the settings and must not outlive them.
    CrossSection(const RoadSettings& road, float share, bool left)
        : road_(road),
          t_(share),
          carriageLines_(left ? road.numSegs_CenterLeft : road.numSegs_CenterRight),
          laneLines_(left ? road.numSegs_LaneLeft : road.numSegs_LaneRight),
          sidewalkLines_(left ? road.numSegs_SidewalkLeft : road.numSegs_SidewalkRight),
          isRaised_(left ? road.leftSidewalkRaised : road.rightSidewalkRaised) {}

    Vec2 point(int band, int line) const {
        switch (band) {
            case TYPE_CENTER: return {carriage(line + 1), 0};
            case TYPE_LANE: return {lanes(line + 1), 0};
            case TYPE_SIDEWALK: return {sidewalk(line + 1), sidewalkHeight(line)};
            case TYPE_GROUND: return {ground(line + 1), groundHeight(true)};
            case kTunnelInner: return tunnel(line, 1);
            case kTunnelOuter:
                return tunnel(line, 1 + at(road_.tunnelThicknessStart, road_.tunnelThicknessEnd));
            case kTriggerBottom: return {trigger(line), at(road_.triggerBottomStart, road_.triggerBottomEnd)};
            case kTriggerTop: return {trigger(line), at(road_.triggerTopStart, road_.triggerTopEnd)};
            case kBarrierBottom: return barrierBottom(line);
            case kBarrierTop: return barrierTop(line);
            case kPostBottom:
                return {barrierBottom(line).x + postOffset(),
                        at(road_.postHeightBottomStart, road_.postHeightBottomEnd)};
            case kPostTop:
                return barrierTop(line) +
                       Vec2{postOffset(), at(road_.postHeightTopStart, road_.postHeightTopEnd)};
            // For vertical supports this equals the top, and appendBandPoints lowers the bottom
            // along Y instead. Subtracting the height in both places would lower it twice.
            case kSupportBottom:
                return {0, supportTop() - (road_.middleSupportsVertical ? 0 : road_.middleSupportHeight)};
            case kSupportTop: return {0, supportTop()};
            case kLight: return {barrierBottom(line).x + at(road_.lightsWidthStart, road_.lightsWidhtEnd), 0};
            default: return {};
        }
    }

    /// The share of the ground's height that follows the frame, or the rest of it.
    float groundHeight(bool relative) const {
        // The two shares add up to the blended height. With 2 at both ends but relative only at
        // the start, the halfway sample gets 1 from groundHeight(true) and 1 from
        // groundHeight(false).
        return at(road_.groundRelativeStart == relative ? road_.groundHeightStart : 0,
                  road_.groundRelativeEnd == relative ? road_.groundHeightEnd : 0);
    }

private:
    float at(float start, float end) const { return start * (1 - t_) + end * t_; }

    float carriage(int lines) const { return lines * at(road_.carriageWidthStart, road_.carriageWidthEnd); }
    float lanes(int lines) const {
        return carriage(carriageLines_) + lines * at(road_.segmentWidthStart, road_.segmentWidthEnd);
    }

    /// A raised sidewalk spends its first and last lines on upright faces, unless it has only two.
    bool stepsOut(int line) const {
        return !isRaised_ || (line != 0 && line != sidewalkLines_ - 1) || (line == 1 && sidewalkLines_ == 2);
    }

    // With the default settings the lanes end at 0.2 + 1.4 = 1.6, and the three raised lines lie
    // at 1.6, 2.0 and 2.0: up, across and down.
    float sidewalk(int lines) const {
        float offset = lanes(laneLines_);
        for (int line = 0; line < lines; ++line)
            if (stepsOut(line)) offset += at(road_.borderWidthStart, road_.borderWidthEnd);
        return offset + at(road_.sidewalkOffsetStart, road_.sidewalkOffsetEnd);
    }

    float sidewalkHeight(int line) const {
        if (line != 0 && !stepsOut(line)) return 0;
        // Only the end sample itself is flattened, so a capped sidewalk slopes up to its height by
        // the next sample. The cap is a single quad and would not cover a standing kerb.
        return at(t_ == 0 && road_.addCaps ? 0 : road_.borderHeightStart,
                  t_ == 1 && road_.addEndCaps ? 0 : road_.borderHeightEnd);
    }

    // Continues from the last sidewalk line, so the sidewalk's offset moves the ground too.
    float ground(int lines) const {
        return sidewalk(sidewalkLines_) + lines * at(road_.groundWidthStart, road_.groundWidthEnd) +
               at(road_.groundOffsetStart, road_.groundOffsetEnd);
    }

    /// Everything beside the road is measured from the sidewalk's first line.
    float roadside() const { return sidewalk(1); }

    Vec2 tunnel(int vertex, float scale) const {
        const float faces = float(road_.numTunnelSegments);
        // With four faces and a flat top the vertices stand at 45, 135, 225 and 315 degrees. By
        // default vertex 0 lies at 1.44 * 1.6 * cos 45 = 1.63 across and 1.6 * sin 45 + 0.8 = 1.93
        // up, level with vertex 1.
        const float angle = vertex / faces * kPi * 2 + (road_.tunnelHasFlatTop ? kPi / faces : 0);
        const Vec2 radii{at(road_.tunnelWidthStart, road_.tunnelWidthEnd),
                         at(road_.tunnelHeightStart, road_.tunnelHeightEnd)};
        const Vec2 centre{at(road_.tunnelOffsetStartX, road_.tunnelOffsetEndX),
                          at(road_.tunnelOffsetStartY, road_.tunnelOffsetEndY)};
        // The scale leaves the centre alone, so the outer ring stays concentric with the inner
        // one.
        return radii * roadside() * Vec2{std::cos(angle), std::sin(angle)} * scale + centre;
    }

    float trigger(int line) const {
        return roadside() + line * at(road_.triggerWidthStart, road_.triggerWidthEnd) +
               at(road_.triggerOffsetStart, road_.triggerOffsetEnd);
    }

    float barrier() const { return roadside() + at(road_.barrierOffsetStart, road_.barrieroffsetEnd); }
    Vec2 barrierBottom(int line) const {
        return {barrier() + line * at(road_.barrierWidthBottomStart, road_.barrierWidthBottomEnd),
                at(road_.barrierHeightBottomStart, road_.barrierHeightBottomEnd)};
    }
    Vec2 barrierTop(int line) const {
        return {barrier() + line * at(road_.barrierWidthTopStart, road_.barrierWidthTopEnd),
                at(road_.barrierHeightTopStart, road_.barrierheightTopEnd)};
    }
    float postOffset() const { return at(road_.postOffsetStart, road_.postOffsetEnd); }
    float supportTop() const { return at(road_.groundHeightStart, road_.groundHeightEnd); }

    const RoadSettings& road_;
    float t_;
    int carriageLines_;
    int laneLines_;
    int sidewalkLines_;
    bool isRaised_;
};

}  // namespace

bool RoadGeometry::hasUsableCounts() const {
    // shareAt divides by lengthSegs, and linesOf uses a count as a vector's size, where a negative
    // one would turn into a huge number.
    return lengthSegs >= 1 && std::min({numSegs_CenterLeft, numSegs_CenterRight, numSegs_LaneLeft,
                                        numSegs_LaneRight, numSegs_SidewalkLeft, numSegs_SidewalkRight,
                                        numSegs_GroundLeft, numSegs_GroundRight, numTunnelSegments}) >= 0;
}

int RoadGeometry::lineCount() const {
    return numSegs_CenterLeft + numSegs_CenterRight + numSegs_LaneLeft + numSegs_LaneRight +
           numSegs_SidewalkLeft + numSegs_SidewalkRight + numSegs_GroundLeft + numSegs_GroundRight;
}

Vec3 RoadGeometry::bandPoint(int band, int line, int sample, bool left) const {
    const CrossSection section(*this, shareAt(sample), left);
    const Vec2 offset = section.point(band, line);
    const Frame frame = frameAt(sample);
    const Vec3 point = frame.base + frame.up * offset.y + frame.right * (left ? -offset.x : offset.x);
    // The part of the ground's height that isn't relative was left out of the offset, and is added
    // along kUp whatever the frame's tilt.
    return band == TYPE_GROUND ? point + kUp * section.groundHeight(false) : point;
}

void RoadGeometry::appendBandPoints(int band, int line, int sample, bool left, Line& list) const {
    Vec3 point = bandPoint(band, line, sample, left);
    const bool isPost = band == kPostBottom || band == kPostTop;
    if (!isPost && band != kSupportBottom && band != kSupportTop) return list.push_back(point);

    if (band == kSupportBottom && middleSupportsVertical) point.y -= middleSupportHeight;
    const float half = (isPost ? postWidth : middleSupportWidth) / 2;
    // The corners follow the object's X and Z axes, not the frame, so a box doesn't turn with the
    // road. addBoxes indexes them in this order.
    for (const Vec3& corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}})
        list.push_back(point + corner * half);
}

Lines RoadGeometry::linesOf(int band, int count, bool left) const {
    // Indexed by line first and sample second; a count of 0 gives no lines.
    Lines lines(count);
    for (int line = 0; line < count; ++line)
        for (int sample = 0; sample < sampleCount(); ++sample)
            appendBandPoints(band, line, sample, left, lines[line]);
    return lines;
}

void RoadGeometry::layBands() {
    leftCarriageSegs = linesOf(TYPE_CENTER, numSegs_CenterLeft, true);
    rightCarriageSegs = linesOf(TYPE_CENTER, numSegs_CenterRight, false);
    leftSegs = linesOf(TYPE_LANE, numSegs_LaneLeft, true);
    rightSegs = linesOf(TYPE_LANE, numSegs_LaneRight, false);
    leftBorderSegs = linesOf(TYPE_SIDEWALK, numSegs_SidewalkLeft, true);
    rightBorderSegs = linesOf(TYPE_SIDEWALK, numSegs_SidewalkRight, false);
    leftGroundSegs = linesOf(TYPE_GROUND, numSegs_GroundLeft, true);
    rightGroundSegs = linesOf(TYPE_GROUND, numSegs_GroundRight, false);

    // Barriers and triggers are laid whether wanted or not, as an inner and an outer line;
    // addTubes skips an unwanted side.
    rightBarrierBottoms = linesOf(kBarrierBottom, 2, false);
    rightBarrierTops = linesOf(kBarrierTop, 2, false);
    leftBarrierBottoms = linesOf(kBarrierBottom, 2, true);
    leftBarrierTops = linesOf(kBarrierTop, 2, true);

    // Without a tunnel there are no lines, which is all that addTunnel looks at. The ring's size
    // comes from the right side's widths alone.
    tunnelStrips = linesOf(kTunnelInner, hasTunnel ? numTunnelSegments : 0, false);
    tunnelStripsOuter = linesOf(kTunnelOuter, hasTunnel ? numTunnelSegments : 0, false);
    layBoxes();

    rightTriggerBottoms = linesOf(kTriggerBottom, 2, false);
    rightTriggerTops = linesOf(kTriggerTop, 2, false);
    leftTriggerBottoms = linesOf(kTriggerBottom, 2, true);
    leftTriggerTops = linesOf(kTriggerTop, 2, true);
}

bool RoadGeometry::isChosen(int sample, int& spacing, int& offset) {
    // A spacing of 0 would divide by zero below. Both arguments are references, so the adjusted
    // values stay in the settings. The defaults, 2 and 1, choose samples 1, 3, 5 and 7 of a road
    // with eight segments.
    spacing = std::max(spacing, 1);
    offset = std::min(offset, spacing);
    return sample % spacing == offset;
}

void RoadGeometry::layBoxes() {
    // The list is appended to, so laying the bands again would otherwise double the boxes. Each
    // box must add exactly eight points, lower four first, because addBoxes steps through the list
    // by eights.
    leftPostBottoms.clear();
    for (int sample = 0; sample < sampleCount(); ++sample) {
        const auto addBox = [&](int bottom, int top, bool left) {
            appendBandPoints(bottom, 0, sample, left, leftPostBottoms);
            appendBandPoints(top, 0, sample, left, leftPostBottoms);
        };
        if (leftBarrierPosts) addBox(kPostBottom, kPostTop, true);
        if (rightBarrierPosts) addBox(kPostBottom, kPostTop, false);
        if (hasMiddleSupports && isChosen(sample, middleSupportSpacing, middleSupportOffset))
            addBox(kSupportBottom, kSupportTop, false);
    }
}

void RoadGeometry::joinStrips() {
    strips.assign(spineSegs.size(), {});
    trigStrips.clear();
    for (size_t sample = 0; sample < strips.size(); ++sample) {
        Line& strip = strips[sample];
        const auto append = [&](std::initializer_list<const Lines*> bands) {
            for (const Lines* band : bands)
                for (const Line& line : *band)
                    strip.push_back(sample < line.size() ? line[sample] : spineSegs[sample]);
        };
        // Each band runs outwards, so the left half is gathered from the spine out and then
        // reversed. By default that puts six points before the spine, which gets index 6, and six
        // after it.
        append({&leftCarriageSegs, &leftSegs, &leftBorderSegs, &leftGroundSegs});
        std::ranges::reverse(strip);
        strip.push_back(spineSegs[sample]);
        append({&rightCarriageSegs, &rightSegs, &rightBorderSegs, &rightGroundSegs});
    }
}

}  // namespace adeda::MeshCore

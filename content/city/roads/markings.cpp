// Paint on the roads. It is geometry rather than texture, which would blur at a driver's low angle.
#include "content/city/roads/roads.h"
#include "content/city/roads/street_styles.h"

namespace adeda::content {
namespace {

// Paint at the same height as the asphalt would flicker against it.
constexpr float kPaintLift = 0.025f;  // m
constexpr float kLineWidth = 0.22f;
constexpr Color kWhitePaint = darker(palette::kWhite, 0.06f);

/// One segment of a section: the surface between two of its cross-sections.
class Segment {
public:
    // Needs the cross-section after this one too, so sample has to stay below the section's
    // lengthSegs.
    Segment(const MeshCore::MCRoad& section, int sample)
        : near_(section.frameAt(sample)), far_(section.frameAt(sample + 1)) {}

    /// `from` and `to` are shares of the segment's length.
    void paint(Shape& paint, float offset, float width, Color color, float from = 0, float to = 1) const {
        // Blends between the two cross-sections, so paint follows the road through bends, slopes
        // and banking.
        const auto at = [&](float across, float share) {
            return lerp(near_.base + near_.right * across, far_.base + far_.right * across, share) +
                   kUp * kPaintLift;
        };
        paint.addFace({at(offset - width / 2, from), at(offset - width / 2, to), at(offset + width / 2, to),
                       at(offset + width / 2, from)},
                      color);
    }

private:
    MeshCore::RoadGeometry::Frame near_;
    MeshCore::RoadGeometry::Frame far_;
};

void markSegment(Shape& paint, const Street& street, const Segment& segment, bool isEven) {
    const float half = street.width / 2;
    const auto dash = [&](float offset, float width) {
        // Covers 44% of the segment and leaves the rest as the gap, so dash length follows segment
        // length: 10 m gives a dash of 4.4 m.
        segment.paint(paint, offset, width, kWhitePaint, 0.28f, 0.72f);
    };
    // Lanes stop here and get no edge lines.
    if (street.kind == StreetKind::lane) return dash(0, kLineWidth);
    if (street.kind == StreetKind::runway && isEven) segment.paint(paint, 0, 0.9f, kWhitePaint);
    if (street.kind == StreetKind::parkway) segment.paint(paint, 0, 0.3f, palette::kYellow, 0.2f, 0.8f);

    for (const float side : {-1.0f, 1.0f}) {
        if (!hasKerbs(street)) segment.paint(paint, side * (half - 0.5f), 0.3f, kWhitePaint);
        if (street.kind == StreetKind::avenue || street.kind == StreetKind::skyway) {
            // Centred 0.22 m either side of the middle and 0.22 m wide, the two lines leave a gap
            // of 0.22 m between them.
            segment.paint(paint, side * kLineWidth, kLineWidth, palette::kYellow);
            // Halfway from centre to edge: on a street 16 m wide, at 4 m on each side.
            dash(side * half / 2, kLineWidth);
        }
        if (street.kind == StreetKind::circuit) {
            // The strip lies outside the roadway, filling the sidewalk's width, red for the first
            // half of each segment and white for the second.
            const float strip = side * (half + street.sidewalk / 2);
            segment.paint(paint, strip, street.sidewalk, palette::kRed, 0, 0.5f);
            segment.paint(paint, strip, street.sidewalk, kWhitePaint, 0.5f, 1);
        }
    }
}

}  // namespace

void addMarkings(const Street& street, const RoadChain& chain, Scenery& scenery) {
    Shape paint;
    // Kept across sections, so the runway's alternate stripes don't start afresh at a section
    // joint.
    bool isEven = false;
    for (const auto& section : chain.sections())
        for (int sample = 0; sample < section->lengthSegs; ++sample)
            markSegment(paint, street, {*section, sample}, isEven = !isEven);
    scenery.add(Look::marking, paint);
}

void addCrossing(const Street& street, const Pose& mouth, Scenery& scenery) {
    constexpr float kStripePitch = 1.6f;
    constexpr float kStripeLength = 3.6f;
    if (!hasKerbs(street)) return;
    // Stripes are 0.8 m wide with equal gaps, and the count rounds down: a 10 m street gets six.
    const Shape stripes =
        tile(kStripePitch / 2, kStripeLength).row(int(street.width / kStripePitch), {kStripePitch, 0, 0});
    // The offset along the street comes before the turn, while the axes are still the mouth's own.
    // It puts the stripes from 1 m to 4.6 m behind the mouth.
    scenery.add(Look::marking, stripes.painted(kWhitePaint)
                                   .at(0, kPaintLift, -kStripeLength / 2 - 1)
                                   .turned(mouth.rotation())
                                   .at(mouth.position));
}

}  // namespace adeda::content

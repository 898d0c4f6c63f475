/*
 * Turns a street's kind, width and pavement into the numbers of a road section, and picks its
 * colours. crossSectionOf gives a profile whose start and end are alike, with the barrier tops at
 * height 0. makeBridge then reshapes the end of a section that is already filled in. Both must be
 * given the same Purpose, or the kerbs of one version would meet the barriers of the other.
 */
#include "content/city/roads/street_styles.h"

#include "content/city/terrain/terrain.h"

namespace adeda::content {
namespace {

using enum RoadUVs::roadTypes;

// The verge runs from the back of the pavement down into the ground, which hides the seam between them.
constexpr float kVergeWidth = 2;
constexpr float kVergeFoot = -0.4f;
constexpr float kBarrierWidth = 0.5f;

}  // namespace

bool hasKerbs(const Street& street) {
    return street.kind == StreetKind::avenue || street.kind == StreetKind::lane;
}

float barrierHeightFor(Purpose purpose) {
    return purpose == Purpose::drawing ? 1.1f : 2.4f;
}

RoadSettings crossSectionOf(const Street& street, Purpose purpose) {
    RoadSettings road = roadway(street.width);
    const bool isRaised = hasKerbs(street) && purpose == Purpose::drawing;
    const int lines = hasKerbs(street) ? 2 : 1;
    road.numSegs_SidewalkLeft = road.numSegs_SidewalkRight = lines;
    road.leftSidewalkRaised = road.rightSidewalkRaised = isRaised;
    road.borderWidthStart = road.borderWidthEnd = isRaised ? street.sidewalk : street.sidewalk / lines;
    road.borderHeightStart = road.borderHeightEnd = hasKerbs(street) ? kKerbHeight : 0;
    if (!hasKerbs(street)) road.skin_Sidewalk = PLAIN;

    road.numSegs_GroundLeft = road.numSegs_GroundRight = 1;
    road.groundWidthStart = road.groundWidthEnd = kVergeWidth;
    road.groundHeightStart = road.groundHeightEnd = kVergeFoot;
    road.groundRelativeStart = road.groundRelativeEnd = false;

    // With a pavement of 4, a drawn street with kerbs gets a border of 4 and a barrier offset of
    // 4, its driven twin gets 2 and 2, and a street without kerbs gets 4 and 0.
    road.barrierOffsetStart = road.barrieroffsetEnd =
        street.sidewalk - (isRaised ? 0 : street.sidewalk / lines);
    road.barrierWidthBottomStart = road.barrierWidthBottomEnd = kBarrierWidth;
    road.barrierWidthTopStart = road.barrierWidthTopEnd = kBarrierWidth;
    road.barrierHeightBottomStart = road.barrierHeightBottomEnd = kVergeFoot;
    road.barrierHeightTopStart = road.barrierheightTopEnd = 0;
    road.lightsWidthStart = road.lightsWidhtEnd = kBarrierWidth / 2;
    return road;
}

void makeBridge(RoadSettings& section, Purpose purpose, float depth) {
    section.barrierLeft = section.barrierRight = section.addBottom = true;
    // The start values stay as they were, so the barrier grows and the side drops along the length
    // of this one section. `depth` is positive downwards, hence the minus sign below.
    section.barrierheightTopEnd = barrierHeightFor(purpose);
    section.groundWidthEnd = kBarrierWidth / 2;
    section.groundHeightEnd = -depth;
    section.skin_Ground = PLAIN;
}

RoadColors colorsOf(const CityPlan& plan, const Street& street) {
    RoadColors colors;
    // The district at the street's halfway point colours the verge along its whole length.
    colors.verge = groundColorOf(plan.districtAt(onMap(street.centre.pointAt(street.centre.length() / 2))));
    if (street.kind == StreetKind::parkway) colors.concrete = darker(palette::kSand, 0.08f);
    if (street.kind == StreetKind::skyway) colors.concrete = lighter(palette::kConcrete, 0.4f);
    return colors;
}

}  // namespace adeda::content

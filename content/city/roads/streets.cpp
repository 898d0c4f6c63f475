/*
 * Builds the streets of a plan, first as something to see and then as something to drive on. For
 * each street a StreetBuilder cuts the centre line into spans, then extends a RoadChain span by
 * span and adapts each section to the clearance between road and ground. Neither the cuts nor the
 * segment counts depend on the Purpose, so the drawn and the driven chain match section for
 * section. Lamps and markings are taken from the drawn chain.
 */
#include "content/city/roads/roads.h"
#include "content/city/roads/street_styles.h"

namespace adeda::content {
namespace {

constexpr float kSectionLength = 24;  // m, at most
constexpr float kDeckDepth = 1.4f;
constexpr float kLowestUnderpass =
    5.5f;  // m; a deck lower than this stands on walls, so that nothing jams under it
constexpr float kPierWidth = 3.2f;
constexpr float kBridgeOverlap = 6;  // m that a bridge reaches onto each bank
// The largest share of lamplight that is mixed into the road's own colour, reached well inside the
// tunnel.
constexpr float kTunnelWarmth = 0.3f;

/// Builds one street as a chain of sections, each suited to the ground that it crosses.
class StreetBuilder {
public:
    StreetBuilder(const CityPlan& plan, const Street& street, Purpose purpose)
        : plan_(plan),
          street_(street),
          purpose_(purpose),
          chain_(withTunnelRing(crossSectionOf(street, purpose), street),
                 street.centre.poseAt(street.firstStation)) {
        const std::vector<float> stations = sectionEnds();
        for (size_t i = 1; i < stations.size(); ++i) {
            // Numbers start at 1, because span i lies between ends i - 1 and i. The tests for a
            // first section and for the side of the lamps rely on this.
            const Span span{stations[i - 1], stations[i], int(i), i + 1 == stations.size()};
            chain_.to(street.centre.poseAt(span.end), segmentsFor(span),
                      [&](RoadSettings& section) { adapt(section, span); });
        }
    }

    const RoadChain& chain() const { return chain_; }

private:
    struct Span {
        float start;
        float end;
        int number;
        bool isLast;
        float middle() const { return (start + end) / 2; }
    };

    bool isSkyway() const { return street_.kind == StreetKind::skyway; }
    Vec3 pointAt(float station) const { return street_.centre.pointAt(station); }
    // Height of the road above the ground right below it, negative where the road runs under the
    // terrain.
    float clearanceAt(float station) const {
        return pointAt(station).y - plan_.ground.heightAt(onMap(pointAt(station)));
    }

    bool isInTunnel(float station) const {
        const Vec3 point = pointAt(station);
        return isSkyway() && std::abs(point.z - plan_.tunnel.z) < 1 &&
               point.x > plan_.tunnel.west - kTunnelHood && point.x < plan_.tunnel.east + kTunnelHood;
    }

    // Looks for a drop of more than 1 m on either side of the station, not at the station itself.
    // That is how a bridge starts before the bank falls away and ends after it has risen again.
    bool isOverWater(float station) const {
        return clearanceAt(station - kBridgeOverlap) > 1 || clearanceAt(station + kBridgeOverlap) > 1;
    }

    /// Sections end where a tunnel or a low bridge does, and are of even length in between.
    std::vector<float> sectionEnds() const {
        constexpr float kProbe = 0.5f;
        const auto structureAt = [&](float station) {
            return isSkyway() ? isInTunnel(station) : isOverWater(station);
        };
        std::vector<float> ends{street_.firstStation};
        const auto divideUpTo = [&](float station) {
            const float from = ends.back();
            // A stretch of 60 m needs ceil(60 / 24) = 3 sections of 20 m each. The last end is the
            // station itself, not an interpolated value, so rounding can't shift it. A stretch of
            // no length adds nothing.
            const int count = int(std::ceil((station - from) / kSectionLength));
            for (int i = 1; i <= count; ++i)
                ends.push_back(i == count ? station : lerp(from, station, float(i) / count));
        };
        for (float station = street_.firstStation + kProbe; station < street_.lastStation - kProbe;
             station += kProbe)
            if (structureAt(station) != structureAt(station - kProbe)) divideUpTo(station - kProbe / 2);
        divideUpTo(street_.lastStation);
        return ends;
    }

    int segmentsFor(const Span& span) const {
        constexpr float kStraightSegment = 8;  // m
        constexpr float kDegreesPerSegment = 6;
        const float turn =
            angleBetween(street_.centre.poseAt(span.start).forward, street_.centre.poseAt(span.end).forward);
        // Length or bend decides, whichever asks for more: 24 m of straight road gets 3 segments,
        // and 24 m that turn by 30 degrees get 5. Any span with a length gets at least 1, which
        // matters because adaptSkyway divides by the count.
        return int(
            std::ceil(std::max((span.end - span.start) / kStraightSegment, turn / kDegreesPerSegment)));
    }

    void adapt(RoadSettings& section, const Span& span) const {
        if (isSkyway())
            adaptSkyway(section, span);
        else
            adaptToWater(section, span);

        // Has to follow the calls above, since adaptSkyway decides there whether the section has a
        // tunnel, and tunnel sections get no street lamps.
        const bool isLit =
            (hasKerbs(street_) || isSkyway()) && !section.hasTunnel && purpose_ == Purpose::drawing;
        // Even sections are lit on the left and odd ones on the right, so the lamps alternate
        // along the street.
        section.hasLightsLeft = isLit && span.number % 2 == 0;
        section.hasLightsRight = isLit && span.number % 2 == 1;
        section.lightsSpacing = section.lengthSegs + 1;
    }

    /// Barriers rise out of the pavement one section before the bridge and sink after it, so that they have
    /// no ends to hit.
    void adaptToWater(RoadSettings& section, const Span& span) const {
        const bool isBridge = isOverWater(span.middle());
        // Also true for the section just before the water, whose end must already have the
        // bridge's profile. The isLast test keeps the look ahead from running past the end of the
        // street.
        if (isBridge || (!span.isLast && isOverWater(span.end + 1)))
            makeBridge(section, purpose_, kDeckDepth);
        // The section after a bridge only has its barriers switched on. Its end keeps the ordinary
        // profile, and so the barriers sink along it.
        if (span.number > 1 && isOverWater(span.start - 1)) section.barrierLeft = section.barrierRight = true;
        if (!isBridge) return;
        section.hasMiddleSupports = section.middleSupportsVertical = true;
        section.middleSupportSpacing = section.lengthSegs + 1;
        section.middleSupportWidth = kPierWidth * 2;
        section.middleSupportHeight = -kSeaFloor;
    }

    void adaptSkyway(RoadSettings& section, const Span& span) const {
        // Looks at the end of the span and 12 m further on, so the deck already comes down on
        // walls before the ground gets too close.
        const bool standsOnWalls =
            std::min(clearanceAt(span.end), clearanceAt(span.end + kSectionLength / 2)) < kLowestUnderpass;
        section.barrierLeft = section.barrierRight = true;
        if (!span.isLast)
            makeBridge(section, purpose_, standsOnWalls ? clearanceAt(span.end) + 1 : kDeckDepth);
        section.hasTunnel = isInTunnel(span.middle());
        // Tests the spot one segment into the span. A section of 24 m with 3 segments is tested 8
        // m from its start.
        if (!standsOnWalls && hasRoomForPier(span.start + (span.end - span.start) / section.lengthSegs)) {
            section.hasMiddleSupports = section.middleSupportsVertical = true;
            section.middleSupportSpacing = section.lengthSegs + 1;
            section.middleSupportWidth = kPierWidth;
            section.middleSupportHeight = clearanceAt(span.start) + 1;
        }
    }

    // Piers stand on land only, and more than 18 m from the nearest street, so that none blocks
    // the traffic below.
    bool hasRoomForPier(float station) const {
        const Vec2 foot = onMap(pointAt(station));
        constexpr float kClearOfStreets = 18;
        return plan_.isLand(foot) &&
               distance(onMap(plan_.nearestStreetPose(foot).position), foot) > kClearOfStreets;
    }

    static RoadSettings withTunnelRing(RoadSettings road, const Street& street) {
        road.numTunnelSegments = kTunnelFaces;
        // The section holds the ring's size as a multiple of the street's outer edge: a radius of
        // 12 on an edge of 10 becomes 1.2. Every street is given these numbers, but only
        // adaptSkyway switches a tunnel on.
        road.tunnelWidthStart = road.tunnelWidthEnd = kTunnelRadii.x / street.outerEdge();
        road.tunnelHeightStart = road.tunnelHeightEnd = kTunnelRadii.y / street.outerEdge();
        road.tunnelOffsetStartY = road.tunnelOffsetEndY = kTunnelAxisHeight;
        road.tunnelThicknessStart = road.tunnelThicknessEnd = kTunnelThickness;
        return road;
    }

    // Plan and street are references and must outlive the builder.
    const CityPlan& plan_;
    const Street& street_;
    Purpose purpose_;
    RoadChain chain_;
};

Shape lamplitInTunnel(const Tunnel& tunnel, const Shape& road) {
    return road.paintedBy([&](const Corner& corner) {
        constexpr float kDaylightReach = 20;  // m
        // Distance to the nearer mouth, negative outside the tunnel, where the clamp leaves the
        // colour alone. At 10 m inside, half of the warmth applies, a share of 0.15.
        const float depth = std::min(corner.position.x - tunnel.west, tunnel.east - corner.position.x);
        if (std::abs(corner.position.z - tunnel.z) > 2 * kTunnelRadii.x) return corner.color;
        return lerp(corner.color, (corner.color * palette::kLampAmber).shaded(1.3f),
                    kTunnelWarmth * clamp01(depth / kDaylightReach));
    });
}

}  // namespace

void addStreet(const CityPlan& plan, const Street& street, Scenery& scenery) {
    const StreetBuilder drawn(plan, street, Purpose::drawing);
    const Shape shape = drawn.chain().shape(colorsOf(plan, street));
    if (street.kind == StreetKind::skyway)
        scenery.add(Look::viaduct, lamplitInTunnel(plan.tunnel, shape));
    else
        scenery.add(Look::road, shape);
    addMarkings(street, drawn.chain(), scenery);
    for (const Pose& foot : drawn.chain().lights()) addStreetLamp(plan, street, foot, scenery);

    // This builder is a temporary, so its chain must be turned into a shape within the same
    // statement. No colours are passed, as this shape only serves collisions.
    scenery.addSolid(StreetBuilder(plan, street, Purpose::driving).chain().shape(), Surface::road);
}

void addRoads(const CityPlan& plan, Scenery& scenery) {
    for (const Street& street : plan.streets) addStreet(plan, street, scenery);
    for (const Junction& junction : plan.junctions) addJunction(plan, junction, scenery);
    addSkywayBridge(plan, scenery);
    addTunnelFittings(plan, scenery);
}

}  // namespace adeda::content

// What stands on and round the roads: lamps, the Skyway's bridge and the tunnel's portals.
#include "content/city/roads/roads.h"

namespace adeda::content {
namespace {

using namespace palette;

// Drops the faces that look almost straight up or down, such as the caps of a post, and keeps its
// sides.
Shape withoutEnds(const Shape& post) {
    return post.where([](Vec3, Vec3 normal) { return std::abs(normal.y) < 0.9f; });
}

/// Its arm reaches along +Z.
Shape highwayLamp() {
    Shape lamp = withoutEnds(frustum(0.17f, 0.09f, 8.5f, 4).standing()) +
                 beam({0, 8.4f, 0}, {0, 9, 2.4f}, 0.12f, 0.12f);
    const Shape head = box(0.5f, 0.2f, 1.3f)
                           .painted(kSlate)
                           .paintedWhere([](Vec3, Vec3 normal) { return normal.y < -0.5f; }, lit(kLampWhite));
    // Steel goes on before the head is added, so the head keeps its slate and its lit underside.
    return lamp.painted(kSteel) + head.at(0, 9, 2.9f);
}

Shape lantern() {
    const Shape post =
        withoutEnds(frustum(0.18f, 0.07f, 4.4f, 4).standing()) + pyramid(0.8f, 0.35f, 0.8f).at(0, 5.2f, 0);
    return post.painted(darker(kPine, 0.3f)) + withoutEnds(frustum(0.2f, 0.4f, 0.65f, 4))
                                                   .turned(0, 45, 0)
                                                   .at(0, 4.7f, 0)
                                                   .painted(lit(kLampWhite));
}

/// An A-shaped tower that straddles the deck, which runs along X.
Shape pylon(float deckHeight, float height) {
    constexpr float kSpread = 15;
    // The lower part stands upright from the sea floor to 9 m above the deck. The upper part
    // starts half a metre below that top, so the joint has no gap, and leans in until the pair
    // almost meets.
    Shape leg = beam({0, kSeaFloor, kSpread}, {0, deckHeight + 9, kSpread}, 2.6f, 2.6f);
    leg += beam({0, deckHeight + 8.5f, kSpread}, {0, height - 10, 0.6f}, 2.4f, 2.4f);
    // The tall box hides the place where the two legs meet. With a height of 66 it spans 52 to 68,
    // while the legs end at 56. The crossbeam lies wholly below the deck.
    Shape tower = leg.paired(Axis::z) + box(2.8f, 16, 3.2f).at(0, height - 6, 0) +
                  box(2.2f, 2.2f, 2 * kSpread).at(0, deckHeight - 3.2f, 0);
    // Paint covers everything gathered so far, so the footings and the red light have to be added
    // afterwards.
    tower = tower.painted(kCoral).shaded(0.2f);
    tower += box(7, 9, 7).at(0, -3, kSpread).paired(Axis::z).painted(kConcrete);
    return tower + sphere(0.8f, 6).at(0, height + 2.6f, 0).painted(lit(kLampRed));
}

}  // namespace

void addStreetLamp(const CityPlan& plan, const Street& street, const Pose& foot, Scenery& scenery) {
    // Both lamps are modelled once, on the first call, and then copied to each place.
    static const Shape kHighwayLamp = highwayLamp();
    static const Shape kLantern = lantern();
    const bool isHomely =
        street.kind == StreetKind::lane || plan.districtAt(onMap(foot.position)) == District::suburb;
    // A lamp less than 2 m from a paved site would stand in the way of its entrance, so it is left
    // out. Plazas are exempt.
    const bool isInDriveway = std::ranges::any_of(plan.sites, [&](const Site& site) {
        return site.isPaved() && site.kind != SiteKind::plaza &&
               site.area.distanceTo(onMap(foot.position)) < 2;
    });
    const Vec2 reach = onMap(foot.position);
    // Street lamps within 16 m of the Skyway's centre line would poke into its deck. The Skyway's
    // own lamps are not tested, or it would have none.
    const bool isUnderSkyway =
        street.kind != StreetKind::skyway && plan.skywayNear(reach).centre.nearest(reach).distance < 16;
    if (isInDriveway || isUnderSkyway) return;
    // Sinks the foot by 0.1 m so that no gap shows under it. The yaw points the arm the way the
    // pose faces.
    scenery.add(Look::detail,
                (isHomely ? kLantern : kHighwayLamp).turned(0, foot.yaw(), 0).at(foot.position - kUp * 0.1f));
}

void addSkywayBridge(const CityPlan& plan, Scenery& scenery) {
    constexpr float kHeight = 66;
    constexpr int kStays = 5;
    constexpr float kStaySpacing = 10.5f;
    // The bridge spans the last entry of harbourWater, so that list must not be empty and its
    // order matters.
    const Rect& basin = plan.harbourWater.back();
    const Street& skyway = plan.skywayNear({basin.centre().x, 0});
    // Finds the deck at a given x by searching from the low-z edge of the Skyway's bounds for the
    // nearest point of its centre line.
    const auto deckAt = [&](float x) {
        return skyway.centre.pointAt(skyway.centre.nearest({x, skyway.centre.bounds().min.z}).station);
    };

    for (const float x : {basin.x + 5, basin.x + basin.width - 5}) {
        const Vec3 deck = deckAt(x);
        // The pylon is modelled with absolute heights, so it is moved along the ground only.
        const Shape tower = pylon(deck.y, kHeight).at(flattened(deck));
        scenery.add(Look::plain, tower);
        // Only the part from the sea floor to 4 m below the deck is solid, so no leg or beam can
        // stop traffic on the road.
        scenery.addSolid(tower.clipped(Axis::y, kSeaFloor, deck.y - 4));
        // Five stays on each side of the tower along the road, for both edges of the deck, make 20
        // per tower. The outermost is fixed at height 65 and reaches 52.5 m along the deck, the
        // innermost at 57 and 10.5 m, so they fan out without crossing.
        for (int stay = -kStays; stay <= kStays; ++stay) {
            if (stay == 0) continue;
            const Vec3 top{x, kHeight - 11 + 2 * std::abs(stay), deck.z};
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 anchor =
                    deckAt(x + stay * kStaySpacing) + Vec3{0, 0.9f, side * (skyway.outerEdge() + 0.3f)};
                scenery.add(Look::plain, rod(top, anchor, 0.2f, 3).painted(palette::kWhite));
            }
        }
    }
}

Outline tunnelBore(const Tunnel& tunnel, float scale) {
    Outline bore;
    for (int i = 0; i < kTunnelFaces; ++i) {
        // The half step puts corners on both sides of angle 0 instead of one corner right on it.
        // Points are given as z and height, so a shape made from them must be turned to face along
        // the tunnel.
        const float angle = (i + 0.5f) * 2 * kPi / kTunnelFaces;
        bore.push_back(Vec2{tunnel.z, tunnel.floor + kTunnelAxisHeight} +
                       kTunnelRadii * Vec2{std::cos(angle), std::sin(angle)} * scale);
    }
    return bore;
}

void addTunnelFittings(const CityPlan& plan, Scenery& scenery) {
    constexpr float kLampSpacing = 10;
    const Tunnel& tunnel = plan.tunnel;
    const Shape lampPair = box(4, 0.25f, 0.5f).at(0, 0, 5).paired(Axis::z).painted(lit(kLampWhite));
    // Rounds down: a tunnel of 95 m gets 9 pairs of lamps and, further down, 8 ribs.
    const int lamps = int((tunnel.east - tunnel.west) / kLampSpacing);
    scenery.add(Look::detail, lampPair.row(lamps, {kLampSpacing, 0, 0})
                                  .at((tunnel.west + tunnel.east) / 2, tunnel.floor + 7.55f, tunnel.z));

    // Ribs and a stripe of light give a sense of speed.
    const Shape rib = polygon(std::vector{tunnelBore(tunnel, 1.02f), tunnelBore(tunnel, 0.95f)})
                          .clipped(Axis::y, tunnel.floor, INFINITY);
    // Seen from both directions, hence double-sided. The quarter turn lays the ring across the
    // tunnel, which runs along X.
    const Shape ribs =
        rib.doubleSided().turned(0, -90, 0).painted(kTeal).row(lamps - 1, {kLampSpacing, 0, 0});
    const Shape stripes = box(tunnel.east - tunnel.west, 0.25f, 0.2f)
                              .at(0, 0, kTunnelRadii.x - 0.55f)
                              .paired(Axis::z)
                              .painted(lit(kLampAmber));
    const float middle = (tunnel.west + tunnel.east) / 2;
    // The ribs already carry the tunnel's z and floor height from tunnelBore. The stripes are
    // modelled round the origin and need both added.
    scenery.add(Look::plain, (ribs + stripes.at(0, tunnel.floor + 2.2f, tunnel.z)).at(middle, 0, 0));

    const Shape sign = box(21, 2.4f, 0.4f).painted(kNavy) +
                       lettering("OBSERVATORY HILL", 1.3f).at(0, 0, -0.24f).painted(lit(kCream));
    // Both portals show the same sign, turned in opposite directions so that its lettering faces
    // outwards at either end.
    const float signHeight = tunnel.floor + 10.6f;
    scenery.add(Look::detail,
                sign.turned(0, 90, 0).at(tunnel.west - kTunnelHood + 0.3f, signHeight, tunnel.z));
    scenery.add(Look::detail,
                sign.turned(0, -90, 0).at(tunnel.east + kTunnelHood - 0.3f, signHeight, tunnel.z));
}

}  // namespace adeda::content

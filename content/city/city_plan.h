// The island of Ziv Adeda as plain data: what is where. Everything that is built or placed in the city asks
// this plan, so moving a street moves its race, its traffic, its lamps and its line on the minimap.
//
// The island fills the square from (0, 0) to (1200, 1200). Most streets are at height 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/city/geometry.h"

namespace adeda::content {

inline constexpr float kIslandSize = 1200;
inline constexpr float kSeaLevel = -3;
inline constexpr float kSeaFloor = -9;
inline constexpr float kKerbHeight = 0.14f;
/// How far the ground lies under a road or a paved site, so that it never shows through.
inline constexpr float kGroundDrop = 0.12f;

enum class District { downtown, harbour, suburb, park, airfield, stuntPark };

enum class StreetKind {
    avenue,   ///< 20 m between kerbs
    lane,     ///< 14 m between kerbs: side streets, for traffic
    parkway,  ///< 20 m between grass verges
    skyway,   ///< 20 m between barriers, on piers
    runway,   ///< 28 m of concrete
    circuit,  ///< 20 m between striped rumble strips
};

/// One stretch of a named street, from one junction to the next.
struct Street {
    std::string name;
    StreetKind kind = StreetKind::avenue;
    float width = 0;     ///< of the roadway
    float sidewalk = 0;  ///< the width of the pavement or shoulder on each side
    Polyline centre;     ///< on the surface, from the middle of one junction to the middle of the other
    int from = 0;        ///< in CityPlan::junctions
    int to = 0;
    float firstStation = 0;  ///< where it leaves the first junction's paving
    float lastStation = 0;   ///< where it enters the other's

    /// From the centre line to the back of the pavement.
    float outerEdge() const { return width / 2 + sidewalk; }
};

/// Junctions are level.
struct Junction {
    struct Arm {
        int street = 0;  ///< in CityPlan::streets
        Pose mouth;      ///< the middle of the street where the junction's paving ends, facing out
    };

    std::string name;
    Vec3 position;
    std::vector<Arm> arms;  ///< clockwise
    /// For each arm, the kerb line from its right edge to the next arm's left edge.
    std::vector<std::vector<Vec3>> kerbs;
};

/// A lap on the streets. It passes no traffic loop and no parked car.
struct Course {
    /// A street that leaves the course.
    struct SideStreet {
        Pose mouth;       ///< facing away from the course
        float width = 0;  ///< pavements included
        float station = 0;
    };

    std::string name;
    District district = District::downtown;
    /// Closed, on the surface, with points at most 3 m apart. Station 0 is the start line, on level road.
    Polyline line;
    float width = 20;  ///< of its narrowest roadway
    std::vector<SideStreet> sideStreets;
};

struct TrafficLoop {
    std::string name;
    Polyline lane;  ///< closed, in the right-hand lane
};

enum class SiteKind {
    mineField,     ///< level, along the axes; entered from the south
    plane,         ///< on the apron
    mud,           ///< level
    flipper,       ///< faces the way it throws, with 100 m clear ahead
    portalEntry,   ///< faces the way one drives in; its exit has the same name
    portalExit,    ///< faces the way one leaves, with a clear run ahead
    cones,         ///< paved, for a slalom
    garden,        ///< a front lawn to fence; faces its street
    house,         ///< behind a garden
    grove,         ///< open grass for trees that can be knocked over; not level
    carPark,       ///< paved; see CityPlan::parkingSpots
    billboard,     ///< faces the traffic
    missionPlace,  ///< paved and open to a street
    apron,         ///< paved
    stuntPad,      ///< paved
    plaza,         ///< paved, round the landmark tower
};

/// Ground that is kept for something: no building or prop is put on it.
struct Site {
    std::string name;
    SiteKind kind = SiteKind::grove;
    Footprint area;  ///< its centre is on the surface

    bool isPaved() const;
};

/// Where the skyway runs due east through the hill.
struct Tunnel {
    float west = 0;
    float east = 0;
    float z = 0;
    float floor = 0;
};

/// The ground's heights on a square grid. Each cell is split from its south-west to its north-east corner.
struct HeightField {
    static constexpr float kCell = 7.5f;
    static constexpr float kOrigin = -60;
    static constexpr int kSide = 177;  ///< points

    std::vector<float> heights = std::vector<float>(kSide * kSide);

    static Vec2 pointOf(int column, int row) { return {kOrigin + column * kCell, kOrigin + row * kCell}; }
    float& at(int column, int row) { return heights[row * kSide + column]; }
    float at(int column, int row) const { return heights[row * kSide + column]; }
    float heightAt(Vec2 point) const;
};

struct CityPlan {
    std::vector<Junction> junctions;
    std::vector<Street> streets;
    std::vector<Course> courses;            ///< eight; course 2 is the gentlest
    std::vector<TrafficLoop> trafficLoops;  ///< six
    std::vector<Site> sites;
    std::vector<Pose> parkingSpots;  ///< sixty, in the car parks
    Pose start;                      ///< where free play begins: a long level straight
    Tunnel tunnel;
    std::vector<Rect> harbourWater;  ///< dredged, with quay walls round it
    std::vector<Vec2> quay;          ///< the edge of the land round it, from west to east
    Footprint beach;                 ///< sand from Maple Crescent to the sea, with no house to spoil the view
    HeightField ground;              ///< with the skyway's cutting carried right through the hill
    HeightField uncutGround;         ///< without it: the ground above the tunnel

    /// The terrain's surface, which is the sea bed off shore. Roads and paving lie a little above it.
    float groundHeight(float x, float z) const;
    Vec3 onGround(Vec2 point) const { return atHeight(point, groundHeight(point.x, point.y)); }
    /// Dry ground above the beach's wet edge.
    bool isLand(Vec2 point) const { return groundHeight(point.x, point.y) > kSeaLevel + 1.5f; }
    bool isAboveTunnel(Vec2 point) const;
    District districtAt(Vec2 point) const;

    /// From the back of the nearest pavement; negative on a road, in a junction or under the skyway.
    float distanceToRoads(Vec2 point) const;
    /// Whether a disc of dry ground is free of roads and sites.
    bool isClear(Vec2 point, float radius) const;
    bool isClear(const Footprint& area) const;
    /// On the centre line of the nearest street that is not the skyway.
    Pose nearestStreetPose(Vec2 point) const;
    const Street& skywayNear(Vec2 point) const;

    std::vector<Site> sitesOf(SiteKind kind) const;
    /// Throws std::out_of_range for an unknown name, which stops the bake.
    const Site& site(SiteKind kind, std::string_view name) const;
    const Junction& junction(std::string_view name) const;
};

/// Laid out on first use, in a few hundredths of a second.
const CityPlan& cityPlan();

std::string_view nameOf(District district);

}  // namespace adeda::content

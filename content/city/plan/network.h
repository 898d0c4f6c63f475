// The words that streets and routes are described in:
//
//     network.street("Dock Road", StreetKind::avenue).from(kGate).bend(325, 115, 70).to(kPier).to(kCustoms);
//     network.finish();
//     network.route(kGate).along("Dock Road", kCustoms).against("Quay Street", kGate).line();
#pragma once

#include <deque>
#include <optional>

#include "content/city/city_plan.h"

namespace adeda::content {

/// A junction-to-be.
struct Place {
    const char* name;
    float x;
    float z;
    float height = 0;
};

/// Straight lines from point to point, with their corners rounded to a radius.
class StreetDraft {
public:
    struct Corner {
        Vec2 point;
        float radius = 0;
        std::optional<float> height;
    };
    struct Stretch {
        Place from;
        std::vector<Corner> corners;
        Place to;
    };

    StreetDraft(std::string streetName, StreetKind streetKind)
        : name(std::move(streetName)), kind(streetKind) {}

    StreetDraft& from(const Place& place);
    StreetDraft& bend(float x, float z, float radius);
    /// A point on a straight, to give it a height.
    StreetDraft& via(float x, float z) { return bend(x, z, 0); }
    /// Of the last bend or point. The road eases from each height to the next.
    StreetDraft& height(float y);
    StreetDraft& to(const Place& place);

    std::string name;
    StreetKind kind;
    std::vector<Stretch> stretches;

private:
    Stretch open_{};
};

/// A closed way over the streets. Throws std::invalid_argument where they do not lead that way.
class Route {
public:
    Route(const CityPlan& plan, const Place& start);

    /// Follows a street the way it was drawn, as far as a place.
    Route& along(std::string_view street, const Place& end) { return follow(street, end, true); }
    Route& against(std::string_view street, const Place& end) { return follow(street, end, false); }

    /// Down the middle of the streets, and round the corners of the junctions.
    Polyline line() const;
    /// With its start line at the point nearest to `startLine`.
    Course course(std::string name, District district, Vec2 startLine) const;

private:
    struct Leg {
        int street;
        bool forwards;
    };

    Route& follow(std::string_view street, const Place& end, bool forwards);
    Pose poseOn(const Leg& leg, float share) const;

    const CityPlan& plan_;
    std::vector<Leg> legs_;
    int junction_;  ///< where it has got to
};

class Network {
public:
    explicit Network(CityPlan& plan) : plan_(plan) {}

    StreetDraft& street(std::string name, StreetKind kind) {
        return drafts_.emplace_back(std::move(name), kind);
    }
    /// Turns the drafts into the plan's streets and junctions. Throws std::invalid_argument for a bend that
    /// does not fit between its neighbours, or junctions so close that they overlap.
    void finish();
    Route route(const Place& start) const { return {plan_, start}; }

private:
    int junctionAt(const Place& place);

    CityPlan& plan_;
    std::deque<StreetDraft> drafts_;
};

}  // namespace adeda::content

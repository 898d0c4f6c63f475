// The loop and the wall ride. Both are traced step by step from how sharply they curve.
#include "content/city/stunts/rides.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kTrackLift = 0.03f;  // m above the pad
constexpr int kDrawnSegments = 2;    // in a section
constexpr int kDrivenSegments = 8;

struct Station {
    Vec3 position;
    Quat rotation;
};

/// Builds the track through the stations, coarsely for the eye and finely for the wheels.
void addTrack(Scenery& scenery, const std::vector<Station>& stations, const RoadSettings& track,
              Color color) {
    for (const int segments : {kDrawnSegments, kDrivenSegments}) {
        RoadChain chain(track, stations.front().position, stations.front().rotation);
        for (size_t i = 1; i < stations.size(); ++i) {
            chain.to(stations[i].position, stations[i].rotation, segments, [&](RoadSettings& section) {
                if (i + 1 == stations.size()) section.barrierheightTopEnd = 0;
            });
        }
        if (segments == kDrawnSegments)
            scenery.add(Look::viaduct, chain.shape(stuntColors(color)));
        else
            scenery.addSolid(chain.shape(), Surface::road);
    }
}

Bounds boundsOf(const std::vector<Station>& stations) {
    Bounds bounds;
    for (const Station& station : stations) bounds.add(station.position);
    return bounds;
}

/// A teardrop, tightest at the top where a vehicle is slowest. It drifts sideways as a ribbon wound round a
/// drum does, so that it is ridden without steering and its exit passes beside its entry.
std::vector<Station> traceLoop(Vec3 entry) {
    constexpr float kLength = 115;
    constexpr float kSkew = 8.5f;  // degrees
    constexpr int kSections = 23;
    constexpr int kStepsPerSection = 20;
    const auto rotationAt = [&](float share) {
        const float climb = 180 * (1 - std::cos(share * kPi));
        return fromEuler(0, -kSkew, 0) * angleAxis(-climb, kRight) * fromEuler(0, kSkew, 0);
    };
    std::vector<Station> stations{{entry + kUp * kTrackLift, kNoRotation}};
    Vec3 position = stations.front().position;
    constexpr int kSteps = kSections * kStepsPerSection;
    for (int step = 1; step <= kSteps; ++step) {
        position += rotationAt((step - 0.5f) / kSteps) * kForward * (kLength / kSteps);
        if (step % kStepsPerSection == 0) stations.push_back({position, rotationAt(float(step) / kSteps)});
    }
    return stations;
}

/// Half a turn to the right. It tips up about its inner edge as it tightens.
std::vector<Station> traceWallRide(Vec3 entry, float width) {
    constexpr float kRadius = 35;
    constexpr float kEasing = 64;  // m
    constexpr float kBank = 72;    // degrees
    constexpr float kLength = kPi * kRadius + kEasing;
    constexpr int kSections = 26;
    constexpr int kStepsPerSection = 20;
    constexpr float kStep = kLength / (kSections * kStepsPerSection);
    const auto tightnessAt = [&](float along) {
        return smoothStep(0, 1, std::min(along, kLength - along) / kEasing);
    };
    const auto heightAt = [&](float along) {
        return kTrackLift + width / 2 * std::sin(kBank * tightnessAt(along) * kDegToRad);
    };

    std::vector<Station> stations{{entry + kUp * kTrackLift, kNoRotation}};
    Vec3 onPad = entry;
    float heading = 0;
    for (int step = 1; step <= kSections * kStepsPerSection; ++step) {
        const float along = step * kStep;
        const float turn = tightnessAt(along - kStep / 2) * kStep / kRadius * kRadToDeg;
        onPad += fromEuler(0, heading + turn / 2, 0) * kForward * kStep;
        heading += turn;
        if (step % kStepsPerSection != 0) continue;
        const float climb = std::atan(heightAt(along + 0.5f) - heightAt(along - 0.5f)) * kRadToDeg;
        stations.push_back(
            {onPad + kUp * heightAt(along), fromEuler(-climb, heading, -kBank * tightnessAt(along))});
    }
    return stations;
}

}  // namespace

void addLoop(const RideSite& site) {
    constexpr float kWidth = 9;
    const std::vector<Station> stations = traceLoop(site.entry);
    addTrack(site.scenery, stations, stuntTrack(kWidth), kOrange);
    site.addLauncher(46, kWidth - 2);
    site.addGate("LOOP", kWidth + 3, kOrange);

    // The camera waits outside while a vehicle is in the upper part.
    const Bounds whole = boundsOf(stations);
    const Vec3 margin{kWidth, 2, 2};
    site.addTrigger("GravityTrigger", "loop gravity", whole.centre() + kUp * 3.0f, kNoRotation,
                    whole.size() + margin);
    site.addTrigger("LoopTrigger", "loop", whole.centre() + kUp * 7.0f, kNoRotation, whole.size() + margin);

    for (const float side : {-1.0f, 1.0f}) {
        const Station& held = stations[stations.size() / 2 + int(side) * 3 - (side < 0)];
        const Vec3 top = held.position + held.rotation * Vec3{side * (kWidth / 2 + 0.6f), -0.3f, 0};
        const Vec3 foot{whole.centre().x + side * (whole.size().x / 2 + kWidth / 2 + 2), 0, top.z};
        site.scenery.add(Look::plain, beam(foot - kUp, top, 0.9f, 0.9f).painted(kBlue));
    }
}

void addWallRide(const RideSite& site) {
    constexpr float kWidth = 14;
    constexpr float kGuideLead = 4;  // degrees into the bend, which keeps a vehicle off the top rail
    const std::vector<Station> stations = traceWallRide(site.entry, kWidth);
    RoadSettings track = stuntTrack(kWidth);
    track.barrierRight = false;
    addTrack(site.scenery, stations, track, kBlue);
    site.addLauncher(42, kWidth - 5);
    site.addGate("WALL RIDE", kWidth + 1, kBlue);

    for (size_t i = 1; i + 1 < stations.size(); ++i) {
        const Station& station = stations[i];
        const Vec3 above = station.position + station.rotation * kUp * 1.5f;
        site.addTrigger("RedirectTrigger", "wall guide", above,
                        station.rotation * fromEuler(0, kGuideLead, 0), {kWidth - 1, 3, 0.5f});
        site.addTrigger("GravityTrigger", "wall gravity", above, station.rotation, {kWidth, 4, 10});

        const Vec3 rim = station.position + station.rotation * Vec3{-kWidth / 2 + 1, -0.5f, 0};
        const Vec3 outwards = normalized(flattened(station.rotation * -kRight));
        if (i % 2 == 0 && rim.y > 4)
            site.scenery.add(Look::plain,
                             beam(flattened(rim) + outwards * 2.0f - kUp, rim, 0.6f, 0.6f).painted(kYellow));
    }
}

}  // namespace adeda::content

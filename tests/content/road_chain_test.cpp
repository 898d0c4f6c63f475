/*
 * Builds one road of four sections with nearly every fitting and tests it twice: by comparing the
 * sections' end lines, and by steering a car along it under full physics. The drive finds the
 * car's place on the road's centre line anew each frame and aims at a point further on, so it also
 * shows that the surface carries a car through bend, climb and tunnel.
 */
#include "content/city/roads/road_chain.h"

#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "tests/support/physics_scenes.h"

namespace adeda::content {
namespace {

/// Everything that the road builder makes, on a road that climbs round a banked bend into a tunnel.
class TestRoad : public EngineTest {
protected:
    TestRoad() {
        road.to({0, 0, 40}, kNoRotation, 5)
            .to({17.6f, 3, 82.4f}, fromEuler(-4, 45, -15), 8)
            .to({60, 6, 100}, fromEuler(0, 90, 0), 8)
            .to({110, 6, 100}, fromEuler(0, 90, 0), 6,
                [](RoadSettings& section) { section.hasTunnel = true; });
    }

    // Static, because it is called to initialise the road member, before the constructor's body
    // adds the sections.
    static RoadSettings fullyFitted() {
        RoadSettings road = roadway(10);
        road.numSegs_SidewalkLeft = road.numSegs_SidewalkRight = 3;
        road.leftSidewalkRaised = road.rightSidewalkRaised = true;
        road.borderWidthStart = road.borderWidthEnd = 1.5f;
        road.borderHeightStart = road.borderHeightEnd = 0.15f;
        road.barrierLeft = road.barrierRight = road.leftBarrierPosts = road.rightBarrierPosts = true;
        road.barrierOffsetStart = road.barrieroffsetEnd = 1.2f;
        road.barrierHeightTopStart = road.barrierheightTopEnd = 0.9f;
        road.hasMiddleSupports = road.middleSupportsVertical = road.addBottom = road.hasLightsLeft = true;
        road.groundHeightStart = road.groundHeightEnd = -0.3f;
        road.middleSupportWidth = 1.5f;
        road.middleSupportHeight = 8;
        road.numTunnelSegments = 8;
        return road;
    }

    RoadChain road{fullyFitted(), kZero, kNoRotation};
};

TEST_F(TestRoad, SectionsMeetWithoutAGap) {
    for (size_t i = 1; i < road.sections().size(); ++i) {
        const MeshCore::Line& end = road.sections()[i - 1]->strips.back();
        const MeshCore::Line& start = road.sections()[i]->strips.front();
        // Lines are compared point by point, so neighbouring sections must have the same number of
        // points across, in the same order.
        for (size_t point = 0; point < end.size(); ++point)
            EXPECT_LT(distance(end[point], start[point]), 1e-4f);
    }
    EXPECT_EQ(road.lights().size(), 14u);
}

TEST_F(TestRoad, IsDrivenFromEndToEnd) {
    std::vector<Vec3> spine;
    for (const auto& section : road.sections())
        spine.insert(spine.end(), section->spineSegs.begin(), section->spineSegs.end() - 1);
    // Each section's last spine point was left out above, as the next section starts there and a
    // doubled point would make a piece of no length.
    const Polyline line(spine, false);
    const Handle<CarController> car = testing_ground::addCar({0, 0.05f, 4});
    const auto witness = car->object().add<testing_ground::Witness>();

    float station = 0;
    // Gives up after 20 seconds at 60 frames a second, so a stuck car fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 20 && station < line.length() - 8; ++frame) {
        station = line.nearest(onMap(car->object().position())).station;
        const Vec3 ahead = flattened(line.pointAt(station + 12) - car->object().position());
        // Aims 12 m ahead on the flat. An angle of 6 to that point gives half steering, and 12 or
        // more gives full steering.
        car->steerInput = clamp(signedAngle(flattened(car->object().forward()), ahead, kUp) / 12, -1, 1);
        car->throttleInput = car->forwardSpeed() < 22 ? 1 : 0;
        runFrames(1);
    }
    EXPECT_GE(station, line.length() - 8);
    // The road's last two points lie at a height of 6, so a car that fell through or off would be
    // found lower.
    EXPECT_NEAR(car->object().position().y, 6, 0.2f);
    EXPECT_TRUE(witness->begun.empty()) << "its body touched something";
}

}  // namespace
}  // namespace adeda::content

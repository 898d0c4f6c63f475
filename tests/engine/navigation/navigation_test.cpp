/*
 * Bakes a small world from loose triangles and checks the points, paths and movement that an agent
 * gets from it. The fixture gathers the triangles, bakes them and hands the mesh to a spawned
 * surface; tests that need a route first set the agent down with `warp`. Routes are judged by
 * their corners, mainly by how far north they reach.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_bake.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

constexpr int kMud = 1;

/// A field of 250 by 120 m, so several tiles, with a wall that leaves a gap at its north end, a patch of mud,
/// and a platform that nothing leads to.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        addFloor({0, 0, 250, 120}, 0);
        // The mud covers x from 180 to 200 and z up to 100, which leaves a clear strip 20 m wide
        // to its north.
        addFloor({0, 0, 20, 100}, 0.05f, kMud, {180, 0});
        addFloor({0, 0, 30, 30}, 20, 0, {20, 80});
        for (const float x : {120.0f, 122.0f}) {
            triangles.push_back({{x, 0, 0}, {x, 5, 0}, {x, 5, 80}});
            triangles.push_back({{x, 0, 0}, {x, 5, 80}, {x, 0, 80}});
        }
        spawn<NavSurface>()->mesh = bakeNavMesh(triangles);
    }

    // `at` holds x and z. The two triangles share the diagonal from a to c and wind the same way,
    // so both face the same side.
    void addFloor(Rect size, float y, int area = 0, Vec2 at = {}) {
        const Vec3 a{at.x, y, at.y}, b = a + kForward * size.height, d = a + kRight * size.width,
                                     c = b + d - a;
        triangles.push_back({a, b, c, area});
        triangles.push_back({a, c, d, area});
    }

    std::vector<NavTriangle> triangles;
    Handle<NavAgent> agent = spawn<NavAgent>();
};

TEST_F(NavigationTest, SamplesOnlyWithinTheRadius) {
    const auto ground = navigation::samplePosition({200, 0.6f, 110}, 1);
    ASSERT_TRUE(ground);
    EXPECT_LT(distance(*ground, {200, 0, 110}), 0.45f);
    EXPECT_FALSE(navigation::samplePosition({200, 3, 110}, 1));
    // The field is 250 along x but 120 along z, so this point would lie on it if the axes were
    // swapped.
    EXPECT_FALSE(navigation::samplePosition({110, 0, 200}, 5)) << "X and Z are mixed up";
    EXPECT_FALSE(agent->warp({-30, 0, 0}));
}

TEST_F(NavigationTest, PathGoesRoundTheWallAtTheAgentsRadius) {
    agent->radius = 6;
    ASSERT_TRUE(agent->warp({80, 0, 20}));
    const NavPath path = agent->calculatePath({160, 0, 20});
    ASSERT_TRUE(path.isComplete());
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(distance(path.corners.back(), {160, 0, 20}), 0.5f);
    // The point is the wall's north end, midway between its two sheets; 5 leaves some tolerance
    // below the radius of 6.
    for (const Vec3& corner : path.corners) EXPECT_GT(distance(corner, {121, 0, 80}), 5);
    EXPECT_GT(std::ranges::max(path.corners, {}, [](Vec3 corner) { return corner.z; }).z, 80);
}

TEST_F(NavigationTest, CostlyGroundIsAvoided) {
    const auto northernmost = [&] {
        return std::ranges::max(agent->calculatePath({230, 0, 60}).corners, {}, [](Vec3 c) { return c.z; }).z;
    };
    ASSERT_TRUE(agent->warp({150, 0, 60}));
    EXPECT_LT(northernmost(), 90);
    // Straight across is 80 m and round the mud's north end about 120 m, so the detour pays once
    // mud costs far more than plain ground.
    agent->setAreaCost(kMud, 50);
    EXPECT_GT(northernmost(), 98);
}

TEST_F(NavigationTest, TellsUnreachableFromOffTheMesh) {
    ASSERT_TRUE(agent->warp({80, 0, 20}));
    // This point lies on the raised platform, so it is on the mesh but out of reach; the next one
    // is off the mesh altogether.
    EXPECT_EQ(agent->calculatePath({35, 20, 95}).status, NavPath::Status::Partial);
    EXPECT_EQ(agent->calculatePath({900, 0, 0}).status, NavPath::Status::Invalid);
    agent->resetPath();
    EXPECT_EQ(agent->pathStatus(), NavPath::Status::Complete);
}

TEST_F(NavigationTest, AgentCarriesItsObjectUntilStopped) {
    agent->movesObject = true;
    agent->speed = 20;
    ASSERT_TRUE(agent->warp({80, 0, 20}));
    agent->setDestination({160, 0, 20});
    EXPECT_TRUE(agent->pathPending());
    runFor(1);
    agent->stop();
    runFor(1);
    // One second at 20 m/s gives 20 m. The first leg, to the wall's end, is about 72 m long, so
    // the straight distance equals the distance travelled.
    EXPECT_NEAR(distance(agent->object().position(), {80, 0, 20}), 20, 1);
    agent->resume();
    runFor(9);
    EXPECT_LT(distance(agent->object().position(), {160, 0, 20}), 0.5f);
}

}  // namespace
}  // namespace adeda

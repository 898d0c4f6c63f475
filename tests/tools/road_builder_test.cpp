/*
 * Builds road sections and checks the points, mesh, child objects and names they come out with,
 * then tests the atlas helpers and the normal solver. Most tests set fields on a section, call
 * `updateAll` and compare the results with figures for the default section, which is 20 long with
 * 9 samples and 12 quads across. Those figures recur, so a change to the defaults breaks many
 * tests at once. Chained sections come from `chainOf`, which links neighbours both ways.
 */
#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"
#include "tools/roadbuilder/house_uvs.h"
#include "tools/roadbuilder/mc_road.h"
#include "tools/roadbuilder/normal_solver.h"

namespace adeda {
namespace {

using MeshCore::MCRoad;
using testing::ElementsAre;
using Cell = RoadUVs::roadTypes;

MATCHER_P(IsAt, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ") is " << distance(arg, expected) << " away";
    // The expected points are mostly written to four decimals, so the limit leaves room for their
    // rounding.
    return distance(arg, expected) < 2e-4f;
}

/// Positive for a closed mesh whose faces all look outwards.
float volumeOf(const Mesh& mesh, int firstTriangle) {
    // Adds up the signed tetrahedra between each triangle and the origin. The shift by (3, 2, 1)
    // cancels out for a closed mesh. With a face missing it does not, so a gap shows even where
    // the face's plane passes through the origin.
    float volume = 0;
    for (size_t i = 3 * firstTriangle; i < mesh.triangles().size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices()[mesh.triangles()[i + k]] + Vec3{3, 2, 1}; };
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

class RoadBuilder : public EngineTest {
protected:
    // The first section has no `lastRoad` and the last no `nextRoad`, so the chain is open; a test
    // that wants a loop joins the ends itself.
    std::vector<Handle<MCRoad>> chainOf(int count) {
        std::vector<Handle<MCRoad>> chain;
        for (int i = 0; i < count; ++i) {
            chain.push_back(spawn<MCRoad>("section"));
            if (i == 0) continue;
            chain[i]->lastRoad = chain[i - 1];
            chain[i - 1]->nextRoad = chain[i];
        }
        return chain;
    }

    Handle<MCRoad> road = spawn<MCRoad>("road");
};

TEST_F(RoadBuilder, BuildsTheDefaultSection) {
    road->_startPos = {5, 5, 5};
    road->updateAll(true);

    // The samples are not evenly spaced: they lie 2.3359 apart at the ends and 2.6172 apart around
    // the middle.
    const float samples[] = {0, 2.3359f, 4.8125f, 7.3828f, 10, 12.6172f, 15.1875f, 17.6641f, 20};
    ASSERT_EQ(road->sampleCount(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_THAT(road->spineSegs[i], IsAt(Vec3(0, 0, samples[i])));
    EXPECT_THAT(road->penultimatePos(), IsAt(Vec3(0, 0, 17.6641f)));

    // The cross-section from the centre line outwards: flat to 1.6, up the kerb by 0.2, across to
    // 2, down again and out to 2.2. The left half mirrors it, with point 6 as the shared centre,
    // so 7 + 7 - 1 = 13 points.
    const Vec2 rightHalf[] = {{0, 0}, {0.2f, 0}, {1.6f, 0}, {1.6f, 0.2f}, {2, 0.2f}, {2, 0}, {2.2f, 0}};
    ASSERT_EQ(road->strips[0].size(), 13u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_THAT(road->strips[0][6 + i], IsAt(Vec3(rightHalf[i], 0)));
        EXPECT_THAT(road->strips[0][6 - i], IsAt(Vec3(-rightHalf[i].x, rightHalf[i].y, 0)));
    }

    // 12 quads across times 8 segments is 96 quads. Each has two triangles and four vertices of
    // its own, which gives 192, 384 and 576 indices.
    EXPECT_EQ(road->lastNumTris, 192);
    EXPECT_EQ(road->lastNumVerts, 384);
    EXPECT_EQ(road->lastMesh->triangles().size(), 576u);
    // Quads count from the left edge, four vertices each, so 4 * 4 is the first vertex of the
    // fifth column. Column 3 is the left kerb, whose face looks right, towards the road.
    EXPECT_THAT(road->lastMesh->normals()[4 * 4], IsAt(kUp)) << "the left lane";
    EXPECT_THAT(road->lastMesh->normals()[3 * 4], IsAt(kRight)) << "the kerb stays hard";
    EXPECT_EQ(road->get<MeshCollider>()->mesh(), road->lastMesh);
    EXPECT_TRUE(road->awaitingLightmap);
    EXPECT_EQ(road->object().childCount(), 0);
}

TEST_F(RoadBuilder, PlacesWhatStandsBesideTheRoad) {
    road->hasTunnel = road->rightBarrierPosts = road->hasLightsRight = true;
    road->lightsOffset = 0;
    road->updateAll(false);
    EXPECT_THAT(road->rightBarrierTops[1][0], IsAt(Vec3(1.65f, 0.3f, 0)));
    EXPECT_THAT(road->rightTriggerBottoms[0][0], IsAt(Vec3(3.6f, 0, 0)));
    EXPECT_THAT(road->leftTriggerTops[1][0], IsAt(Vec3(-4.6f, 28, 0)));
    // The posts of the right barrier are found in `leftPostBottoms`, eight corners to a post.
    // Corners 0 and 6 lie diagonally opposite: 0.1 apart in x and z, and 0.25 in height.
    EXPECT_THAT(road->leftPostBottoms[0], IsAt(Vec3(1.65f, 0, -0.05f)));
    EXPECT_THAT(road->leftPostBottoms[6], IsAt(Vec3(1.75f, 0.25f, 0.05f)));
    EXPECT_THAT(road->tunnelStrips[0][0], IsAt(Vec3(1.6292f, 1.9314f, 0)));
    EXPECT_THAT(road->tunnelStripsOuter[0][0], IsAt(Vec3(2.2808f, 2.3839f, 0)));
    EXPECT_THAT(road->myLights[0]->position(), IsAt(Vec3(2, 0, 0)));
    EXPECT_THAT(road->myLights[0]->forward(), IsAt(-kRight));

    road->rightSidewalkRaised = false;
    road->addCaps = true;
    road->updateAll(false);
    // In the border and ground lists the second index is the sample, 0 at the near end and 8 at z
    // = 20, whereas `strips` has the sample first.
    EXPECT_THAT(road->rightBorderSegs[2][0], IsAt(Vec3(2.8f, 0, 0))) << "a cap brings the sidewalk down";
    EXPECT_THAT(road->rightBorderSegs[0][8], IsAt(Vec3(2, 0.2f, 20)));
    EXPECT_THAT(road->rightGroundSegs[0][8], IsAt(Vec3(3, 0, 20)));
}

TEST_F(RoadBuilder, EachSolidPartIsClosedAndFacesOutwards) {
    struct Case {
        bool MCRoad::*part;
        int vertices;
        float volume;
    };
    // The inside of the tunnel is a rectangle with half sides 1.6292 and 1.1314, the latter
    // measured from a middle at height 0.8: 1.9314 - 0.8. The outside is 1.4 times as large, so
    // the shell's area is the inner one times 1.96 - 1, and its volume about 141.6.
    const float bore = 2 * 1.6292f * 2 * 1.1314f;
    // Vertices come at four a face: a barrier has 8 * 4 sides and 2 ends, 34 faces or 136
    // vertices, and a post is a box of 24. Volumes are cross-section times length, and the posts
    // end 0.05 below the barrier top of 1.3, hence 1.25.
    const Case cases[] = {{&MCRoad::barrierLeft, 136, 0.05f * 20},
                          {&MCRoad::barrierRight, 136, 0.05f * 20},
                          {&MCRoad::leftBarrierPosts, 9 * 24, 9 * 0.01f * 1.25f},
                          {&MCRoad::hasMiddleSupports, 4 * 24, 4 * 0.04f},
                          {&MCRoad::hasTunnel, 288, bore * (1.4f * 1.4f - 1) * 20}};
    road->barrierHeightTopStart = road->barrierheightTopEnd = 1.3f;
    for (const Case& test : cases) {
        (*road).*test.part = true;
        // One part is on at a time, so the mesh is the bare road followed by that part.
        // `lastNumTris` serves as the index of the part's first triangle, while `lastNumVerts`
        // takes in the part.
        road->updateAll(false);
        EXPECT_EQ(road->lastNumVerts, 384 + test.vertices);
        EXPECT_NEAR(volumeOf(*road->lastMesh, road->lastNumTris), test.volume, test.volume / 100);
        (*road).*test.part = false;
    }
}

TEST_F(RoadBuilder, TakesTheShortestSpineAndBringsSpacingsIntoRange) {
    road->lengthSegs = 1;
    road->hasMiddleSupports = road->hasLightsRight = true;
    // A spacing of 0 is brought up to 1, as the checks below show.
    road->middleSupportSpacing = 0;
    road->lightsSpacing = 3;
    road->lightsOffset = 3;
    road->updateAll(false);
    EXPECT_EQ(road->sampleCount(), 2);
    EXPECT_EQ(road->penultimatePos(), kZero);
    EXPECT_EQ(road->middleSupportSpacing, 1);
    EXPECT_EQ(road->middleSupportOffset, 1);
    EXPECT_TRUE(road->leftPostBottoms.empty()) << "an offset as large as the spacing picks no sample";
    EXPECT_TRUE(road->myLights.empty());

    road->middleSupportOffset = 0;
    road->updateAll(false);
    EXPECT_EQ(road->leftPostBottoms.size(), 2u * 8) << "a support at every sample";
    // One segment of 12 quads has 48 vertices, and two supports of 24 add another 48.
    EXPECT_EQ(road->lastNumVerts, 4 * 12 + 2 * 24);
}

TEST_F(RoadBuilder, BanksBetweenItsEndRotations) {
    // 270 degrees is the same turn as -90, and the bank is kept in that shorter form.
    road->setEndRotation(fromEuler(0, 0, 270));
    EXPECT_NEAR(road->bankEnd(), -90, 1e-3);
    EXPECT_EQ(timesLogged("such bank"), 1);
    road->groundHeightEnd = -2;
    road->groundRelativeEnd = false;
    road->updateAll(false);
    // Sample 4 is halfway, so its bank is -45 and its right points equally right and down.
    EXPECT_THAT(road->frameAt(4).right, IsAt(normalized(Vec3(1, -1, 0))));
    // At the end right points straight down, so the edge 2.2 out lies at -2.2. The ground height
    // is not relative to the bank, so its -2 goes down as well: -4.2.
    EXPECT_THAT(road->rightGroundSegs[0][8], IsAt(Vec3(0, -4.2f, 20)));

    // Each pair is an angle and its expected form, above -180 and up to 180: 725 becomes 5, and
    // -180 becomes 180.
    for (const Vec2& angle : {Vec2{540, 180}, Vec2{-30, -30}, Vec2{360, 0}, Vec2{725, 5}, Vec2{-180, 180}})
        EXPECT_EQ(MCRoad::fixAngle(angle.x), angle.y);
}

TEST_F(RoadBuilder, SkinsEachColumnFromItsCell) {
    road->skin_Sidewalk = Cell::WOOD;
    road->updateAll(false);
    const auto& uvs = road->lastMesh->uvs();
    std::vector<int> cells;
    for (int quad = 0; quad < 12; ++quad) {
        // The sum of two opposite corners is twice the middle, and the atlas is 3 cells wide,
        // hence 1.5. Corners at 1/3 and 2/3 in u give 1.5, column 1; 0 and 1/3 in v give 0.5, row
        // 0; so the cell is 1 + 3 * 0 = 1.
        const Vec2 middle = (uvs[4 * quad] + uvs[4 * quad + 2]) * 1.5f;
        cells.push_back(int(middle.x) + 3 * int(middle.y));
    }
    EXPECT_THAT(cells, ElementsAre(6, 7, 7, 3, 1, 2, 2, 1, 3, 7, 7, 6));
    EXPECT_THAT(uvs[4 * 4], IsAt(Vec2(0.3332f, 0.3332f))) << "the left lane is mirrored";
    EXPECT_THAT(uvs[4 * 5], IsAt(Vec2(0.6664f, 0.019992f)));
    EXPECT_THAT(uvs[4 * 6], IsAt(Vec2(0.9996f, 0.313208f))) << "the right carriage is turned round";
}

TEST_F(RoadBuilder, KeepsItsObjectsAndMeshNameAcrossRebuilds) {
    // The eight whole hours do not show in the mesh names below, which carry 12.5.
    application::setStartTime(8 * 3600 + 12.5);
    road->prototypeLight = scene::create("Lamp");
    road->hasLightsLeft = road->useSideColliderRight = true;
    road->sideColliderTag = "Water";
    road->startRotationInverse();
    road->updateAll(false);
    const Handle<SceneObject> light = road->myLights.at(3);
    const Handle<SceneObject> wall = road->object().findChild("road_trigger");
    EXPECT_FALSE(scene::find("tempTransform"));
    EXPECT_EQ(light->name(), "roadLight_Lamp");
    EXPECT_TRUE(wall->hasTag("Water") && wall->get<MeshCollider>()->isTrigger());
    EXPECT_FALSE(wall->get<MeshRenderer>()->enabled());
    EXPECT_EQ(wall->get<MeshCollider>()->mesh()->name, "trig_ 12.5");

    // A rebuild at another time must keep the old name, and handles taken before it must still
    // find their objects, so the light and the wall are reused and not made anew.
    application::setStartTime(1e9);
    road->updateAll(false);
    EXPECT_EQ(road->lastMesh->name, "road_12.5");
    EXPECT_TRUE(light && wall);

    road->hasLightsLeft = road->useSideColliderRight = false;
    road->updateAll(false);
    EXPECT_EQ(road->object().childCount(), 0);
}

TEST_F(RoadBuilder, LeavesTheSectionAloneWhenFrozenOrGivenBadCounts) {
    // A good build first, so that there is a mesh and a sample count to find unchanged at the end.
    road->updateAll(false);
    const Ref<Mesh> mesh = road->lastMesh;
    road->lengthSegs = 0;
    road->updateAll(true);
    road->lengthSegs = 4;
    road->numSegs_LaneLeft = -1;
    road->updateAll(true);
    // One error for each bad count; both calls return without a rebuild.
    EXPECT_EQ(log::errorCount(), 2);
    // The count is put right again, so that `DISABLE_UPDATES` is what holds back the last call.
    road->numSegs_LaneLeft = 1;
    road->DISABLE_UPDATES = true;
    road->updateAll(true);
    EXPECT_EQ(road->lastMesh, mesh);
    EXPECT_EQ(road->sampleCount(), 9);
}

TEST_F(RoadBuilder, SpreadsItsHandlesOnceWhenAttached) {
    // The first call puts the handles at 0.33 and 0.66 of the length 20: 6.6 and 13.2. Had the
    // second call spread them again for 40, they would be at 13.2 and 26.4.
    road->onAttach();
    road->endPos.z = 40;
    road->onAttach();
    EXPECT_THAT(road->handle1Pos, IsAt(Vec3(0, 0, 6.6f)));
    EXPECT_THAT(road->handle2Pos, IsAt(Vec3(0, 0, 13.2f)));
}

TEST_F(RoadBuilder, NeighboursFollowAnEditedSection) {
    const auto chain = chainOf(2);
    chain[0]->endPos = {5, 1, 30};
    chain[0]->turnEnd = 20;
    chain[0]->segmentWidthEnd = 4;
    chain[0]->updateAll(true);
    // The second section's points are local to its own object and need converting; the first
    // section's serve as world points as they are. All 13 points of the joint must meet.
    for (size_t i = 0; i < 13; ++i)
        EXPECT_THAT(chain[1]->object().pointToWorld(chain[1]->strips.front()[i]),
                    IsAt(chain[0]->strips.back()[i]));

    // The same the other way: an edit to the start of the second section moves the end of the
    // first.
    chain[1]->setWorldStartPos({0, 0, 50});
    chain[1]->borderHeightStart = 1;
    chain[1]->updateAll(true);
    EXPECT_THAT(chain[0]->spineSegs.back(), IsAt(Vec3(0, 0, 50)));
    EXPECT_EQ(chain[0]->borderHeightEnd, 1);
}

TEST_F(RoadBuilder, NumbersOpenChainsAndLoops) {
    const auto open = chainOf(3);
    // A call on the middle section leaves the last one's name alone. A call on the last numbers by
    // place from 0, so the third gets 2, while the first keeps the name it had.
    open[1]->updateIDs();
    EXPECT_EQ(open[2]->name(), "section");
    open[2]->updateIDs();
    EXPECT_EQ(open[0]->name(), "section");
    EXPECT_EQ(open[2]->name(), "rd_RoadSection_2");

    const auto loop = chainOf(4);
    loop[0]->lastRoad = loop[3];
    loop[3]->nextRoad = loop[0];
    loop[2]->updateIDs();
    // A loop has no first section, so the numbers start at the one that was called: loop[2] gets
    // 0, loop[3] 1, loop[0] 2 and loop[1] 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loop[(i + 2) % 4]->name(), "rd_RoadSection_" + std::to_string(i));
}

TEST(Atlases, WriteQuadsOnlyWhereTheyFit) {
    std::vector<int> tris(12);
    // A quad takes six indexes and the call returns the next free place, 6 + 6 = 12. The flag
    // turns the winding round: 4, 6, 5 here against 8, 9, 10 below.
    EXPECT_EQ(RoadUVs::setTri(4, 6, tris, false), 12);
    EXPECT_EQ(HouseUVs::setTri(8, 0, tris, true, 3), 6);
    // At 7 only five of the 12 places are left, too few for six indexes. Such a call returns the
    // index it was given and writes nothing.
    for (const int index : {-1, -5, 7}) {
        EXPECT_EQ(RoadUVs::setTri(0, index, tris, true), index);
        EXPECT_EQ(HouseUVs::setTri(0, index, tris, true, 0), index);
    }
    EXPECT_THAT(tris, ElementsAre(8, 9, 10, 8, 10, 11, 4, 6, 5, 4, 7, 6));

    std::vector<Vec2> uvs(4);
    EXPECT_EQ(RoadUVs::setUV(0, uvs, Cell::LANE_NOLINES, false, false, -1, -1), 4);
    EXPECT_THAT(uvs[0], IsAt(Vec2(0.3332f, 0.1666f)));
    EXPECT_THAT(uvs[2], IsAt(Vec2(0.6664f, 0)));

    EXPECT_EQ(HouseUVs::setUV(0, uvs, 9, HouseUVs::type::window, 0.01f, -0.01f, 0, 0), 4);
    // Four entries from 1 do not fit into four, and 7 is no known type. Both calls give back their
    // index, and the values of the call before them stay.
    EXPECT_EQ(HouseUVs::setUV(1, uvs, 0, HouseUVs::type::side, 0, 0, 0, 0), 1);
    EXPECT_EQ(HouseUVs::setUV(0, uvs, 0, HouseUVs::type(7), 0, 0, 0, 0), 0);
    EXPECT_THAT(uvs, ElementsAre(IsAt(Vec2(1.25f, 0.76f)), IsAt(Vec2(1.25f, 0.865f)),
                                 IsAt(Vec2(1.125f, 0.865f)), IsAt(Vec2(1.125f, 0.76f))));
    HouseUVs::setUV(0, uvs, 3, HouseUVs::type::roof, 0, 0, 0, 0);
    EXPECT_THAT(uvs[3], IsAt(Vec2(0.375f, 0.4375f)));
}

TEST(Normals, AreSharedOnlyAcrossGentleEdges) {
    // Two triangles meet along an edge at 30 degrees, each with its own copies of the shared
    // corners: 1 and 4, 2 and 3. Under a limit of 60 the normals are averaged, a tilt of 15; under
    // 20 the flat triangle keeps its own, straight up.
    const Vec3 rise = fromEuler(0, 0, 30) * kRight;
    Mesh mesh;
    mesh.setVertices({-kRight, kForward, kZero, kZero, kForward, rise, kOne});
    mesh.setTriangles({0, 1, 2, 3, 4, 5});
    NormalSolver::RecalculateNormals(mesh, 60);
    EXPECT_THAT(mesh.normals()[2], IsAt(fromEuler(0, 0, 15) * kUp));
    EXPECT_EQ(mesh.normals()[6], kZero) << "no triangle uses it";
    NormalSolver::RecalculateNormals(mesh, 20);
    EXPECT_THAT(mesh.normals()[2], IsAt(kUp));

    using Key = NormalSolver::VertexKey;
    // Positions are matched after rounding to five decimals: 1.000001 and 1.000004 both become
    // 1.00000, while 1.000006 becomes 1.00001.
    EXPECT_EQ(Key({1.000001f, 0, 0}), Key({1.000004f, 0, 0}));
    EXPECT_NE(Key({1.000004f, 0, 0}), Key({1.000006f, 0, 0}));
}

}  // namespace
}  // namespace adeda

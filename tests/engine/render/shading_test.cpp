#include <numeric>
#include <set>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/random.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/mesh_patches.h"
#include "engine/render/particle_system.h"
#include "engine/render/planar_mirror.h"
#include "engine/render/ribbons.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/drawing_test.h"

namespace adeda {
namespace {

class Shading : public DrawingTest {
protected:
    /// A matte field that casts no shadow, under a sun whose light runs east, seen from 20 m up without fog.
    void lookOverASunlitField() {
        render::setFog(false);
        camera->object().setPose({0, 20, 0}, fromEuler(28, 0, 0));
        sun = spawn<Light>();
        sun->object().setEulerAngles({45, 90, 0});
        place(Mesh::cube(), matte, {0, -0.5f, 0}, {900, 1, 900})->castShadows = false;
    }

    Ref<Material> matte = Material::make("Diffuse");
    Handle<Light> sun;
};

TEST_F(Shading, ShadowsFallAwayFromTheSunNearAndFar) {
    lookOverASunlitField();
    place(Mesh::cube(), matte, {0, 2, 30}, {4, 4, 4});
    place(Mesh::cube(), matte, {0, 20, 150}, {20, 40, 60});
    const auto isShaded = [this](Vec3 point) { return seenAt(point).r < 0.75f; };

    draw();
    EXPECT_TRUE(isShaded({4, 0, 30}));
    EXPECT_TRUE(isShaded({30, 0, 150}));
    for (const Vec3& open : {Vec3{-4, 0, 30}, Vec3{8, 0, 30}, Vec3{0, 4, 30}, Vec3{-30, 0, 150}}) {
        EXPECT_FALSE(isShaded(open)) << open.x << " " << open.z;
    }

    render::setQualityLevel(1);
    draw();
    EXPECT_TRUE(isShaded({4, 0, 30}));
    EXPECT_FALSE(isShaded({30, 0, 150}));

    sun->shadows = Light::Shadows::None;
    draw();
    EXPECT_FALSE(isShaded({4, 0, 30}));
}

TEST_F(Shading, ALightingUnseenForASecondLetsGoOfItsProgramsAndLooksTheSameWhenItReturns) {
    render::setFog(false);
    sun = spawn<Light>();
    sun->object().setEulerAngles({45, 90, 0});
    place(Mesh::cube(), matte, {0, 0, 5}, {2, 2, 2});
    draw();
    const Color lit = seenAt({0, 0, 4});

    // Another sun, as when the garage gives way to a race.
    sun->object().setEulerAngles({60, -30, 0});
    draw();
    const int both = render::stats().programs;
    for (int frame = 0; frame < 90; ++frame) draw();
    EXPECT_LT(render::stats().programs, both);

    sun->object().setEulerAngles({45, 90, 0});
    draw();
    EXPECT_THAT(seenAt({0, 0, 4}), Looks(lit));
    EXPECT_EQ(render::stats().programs, both);
}

// With the far map, something beyond it looks up its shadows too and finds none. So a material that receives
// shadows needs one program rather than two, and what comes into view later has been compiled already.
TEST_F(Shading, WhereShadowsReachAllRoundAReceiverNeedsOneProgramAndIsReadyBeforeItIsSeen) {
    lookOverASunlitField();
    camera->farClip = 600;
    place(Mesh::cube(), matte, {0, 2, 30}, {4, 4, 4});
    const Vec3 beyondTheFarMap{450, 10, 0};  // east, where the sun shines on its western face
    place(Mesh::cube(), Material::make("Glossy", kWhite), beyondTheFarMap, {10, 20, 40});

    draw();
    EXPECT_LT(seenAt({4, 0, 30}).r, 0.75f);
    const int allRound = render::stats().programs;
    camera->object().setRotation(fromEuler(2, 90, 0));
    draw();
    EXPECT_EQ(render::stats().programs, allRound);
    EXPECT_GT(seenAt(beyondTheFarMap - Vec3{5, 0, 0}).r, 0.75f);

    // The near map alone leaves the distance unshadowed, with programs that do not look.
    render::setQualityLevel(1);
    draw();
    EXPECT_GT(render::stats().programs, allRound);
}

/// Flat ground of `cells` by `cells` squares: large enough that only its patches in view are drawn.
Ref<Mesh> sprawlingGround(int cells, float cell) {
    const float half = static_cast<float>(cells) / 2;
    std::vector<Vec3> vertices;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x)
            vertices.push_back(
                {(static_cast<float>(x) - half) * cell, 0, (static_cast<float>(z) - half) * cell});
    }
    std::vector<Mesh::Index> triangles;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const auto corner = [&](int right, int up) {
                return static_cast<Mesh::Index>((z + up) * (cells + 1) + x + right);
            };
            triangles.insert(triangles.end(), {corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0),
                                               corner(1, 1), corner(1, 0)});
        }
    }
    Ref<Mesh> ground = makeAsset<Mesh>();
    ground->setVertices(std::move(vertices));
    ground->setTriangles(std::move(triangles));
    ground->recalculateNormals();
    return ground;
}

// The sun's map and the camera's view each take the patches of the two grounds that they need, in the same
// frame.
TEST_F(Shading, ASprawlingMeshIsDrawnAndShadowedWhereverTheCameraLooks) {
    render::setFog(false);
    sun = spawn<Light>();
    sun->object().setEulerAngles({45, 90, 0});  // the light runs east
    place(sprawlingGround(30, 10), matte, {-150, 0, 0});
    place(sprawlingGround(24, 12.5f), matte, {150, 0, 0});
    const auto isShaded = [this](Vec3 point) { return seenAt(point).r < 0.75f; };
    for (const float heading : {-30.0f, 0.0f, 30.0f, 180.0f}) {
        const Vec3 block = fromEuler(0, heading, 0) * Vec3{0, 2, 40};
        place(Mesh::cube(), matte, block, {4, 4, 4});
    }
    for (const float heading : {-30.0f, 0.0f, 30.0f, 180.0f}) {
        camera->object().setPose({0, 20, 0}, fromEuler(28, heading, 0));
        const Vec3 block = fromEuler(0, heading, 0) * Vec3{0, 0, 40};
        draw();
        EXPECT_TRUE(isShaded(block + Vec3{4, 0, 0})) << heading;
        for (const Vec3& open : {Vec3{-6, 0, 0}, Vec3{0, 0, -8}, Vec3{0, 0, 8}})
            EXPECT_FALSE(isShaded(block + open)) << heading << ": " << open.x << " " << open.z;
    }
}

// Its far rows need indices that 16 bits cannot hold, so it is neither cut into patches nor drawn with them.
TEST_F(Shading, AMeshOfMoreVerticesThanShortIndicesReachIsDrawnWhole) {
    render::setFog(false);
    camera->object().setPose({0, 20, 0}, fromEuler(28, 0, 0));
    const Ref<Mesh> ground = sprawlingGround(300, 0.2f);
    ASSERT_GT(ground->vertexCount(), 65536);
    place(ground, flat(kRed), {0, 0, 30});
    for (const int quality : {0, 2}) {
        render::setQualityLevel(quality);
        draw();
        for (const Vec3& spot : {Vec3{-10, 0, 15}, Vec3{0, 0, 30}, Vec3{10, 0, 55}})
            EXPECT_THAT(seenAt(spot), Looks(kRed)) << quality << ": " << spot.x << " " << spot.z;
    }
}

// Only casters whose shadows may come into view are drawn into the near map.
TEST_F(Shading, AShadowComesIntoViewFromOutsideItAndNoneIsDrawnBehindTheCamera) {
    lookOverASunlitField();
    const Handle<MeshRenderer> tower = place(Mesh::cube(), matte, {-80, 30, 30}, {4, 60, 4});
    ASSERT_FALSE(camera->sees(tower->bounds()));

    draw();
    EXPECT_TRUE(seenAt({-30, 0, 30}).r < 0.75f);
    EXPECT_FALSE(seenAt({-30, 0, 40}).r < 0.75f);
    draw();  // the far map is drawn whole only in the first frame
    const int drawn = render::stats().triangles;
    place(Mesh::cube(), matte, {0, 5, -10}, {4, 10, 4});
    draw();
    EXPECT_EQ(render::stats().triangles, drawn);
}

/// Blocks two metres across, at `centres`, made into one mesh.
Ref<Mesh> blocksInOneMesh(const std::vector<Vec3>& centres) {
    const Ref<Mesh> cube = Mesh::cube();
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Mesh::Index> triangles;
    for (const Vec3& centre : centres) {
        const auto first = static_cast<Mesh::Index>(vertices.size());
        for (std::size_t i = 0; i < cube->vertices().size(); ++i) {
            vertices.push_back(centre + cube->vertices()[i] * 2.0f);
            normals.push_back(cube->normals()[i]);
        }
        for (const Mesh::Index index : cube->triangles()) triangles.push_back(first + index);
    }
    Ref<Mesh> blocks = makeAsset<Mesh>();
    blocks->setVertices(std::move(vertices));
    blocks->setNormals(std::move(normals));
    blocks->setTriangles(std::move(triangles));
    return blocks;
}

// Of a cut mesh, the patches seen only from behind are left out, and never one that shows any face to the
// eye.
TEST(MeshPatches, LeaveOutOnlyWhatIsTurnedAwayFromTheEye) {
    Random random(7);
    std::vector<Vec3> corners;
    // Clumps of triangles turned every way.
    for (int clump = 0; clump < 60; ++clump) {
        const Vec3 at{random.range(-60, 60), random.range(0, 30), random.range(-60, 60)};
        for (int i = 0; i < 50; ++i) {
            const Vec3 centre = at + Vec3(random.range(-3, 3), random.range(-3, 3), random.range(-3, 3));
            for (int corner = 0; corner < 3; ++corner)
                corners.push_back(centre +
                                  Vec3(random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)));
        }
    }
    std::vector<Mesh::Index> order(corners.size());
    std::iota(order.begin(), order.end(), 0);
    const Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->setVertices(corners);
    mesh->setTriangles(order);
    ASSERT_TRUE(render::MeshPatches::isWorthCutting(*mesh));
    const render::MeshPatches patches(*mesh);
    const render::Frustum everywhere(glm::orthoLH_NO(-500.0f, 500.0f, -500.0f, 500.0f, -500.0f, 500.0f));

    for (const Vec3& eye : {Vec3{0, 2, -90}, Vec3{0, 15, 0}, Vec3{80, 60, 80}, Vec3{-30, -20, 10}}) {
        std::vector<std::uint16_t> all;
        std::vector<std::uint16_t> shown;
        patches.collect(everywhere, eye, all);
        patches.collect(everywhere, eye, shown, {}, true);
        EXPECT_EQ(all.size(), corners.size());
        EXPECT_LT(shown.size(), all.size()) << "from " << eye.x << " " << eye.y << " " << eye.z;
        std::set<std::uint16_t> firstCorners;
        for (std::size_t i = 0; i < shown.size(); i += 3) firstCorners.insert(shown[i]);
        int facingMissed = 0;
        for (std::uint16_t i = 0; i < corners.size(); i += 3) {
            const Vec3 front = cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            if (dot(front, eye - corners[i]) > 0 && !firstCorners.contains(i)) ++facingMissed;
        }
        EXPECT_EQ(facingMissed, 0) << "from " << eye.x << " " << eye.y << " " << eye.z;
    }
}

// A patch is left out only where the device would not draw its faces anyway: a mesh whose back faces are not
// drawn looks the same as when they are, placed as it is or mirrored, while fewer of its triangles are sent.
TEST_F(Shading, APatchTurnedAwayIsLeftOutOnlyWhereBackFacesAreNotDrawn) {
    lookOverASunlitField();
    sun->shadows = Light::Shadows::None;
    // A row of blocks seen from one side: their sides that face the eye lie in patches of their own, which a
    // mirrored placement must still show.
    camera->object().setPose({40, 20, 80}, fromEuler(28, -90, 0));
    std::vector<Vec3> centres;
    for (float z = 10; z <= 150; z += 5) centres.push_back({0, 1, z});
    const Ref<Material> bothSides = Material::make("Diffuse");
    bothSides->state.cull = Cull::Off;
    for (const Vec3& scale : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}}) {
        const Handle<MeshRenderer> blocks = place(blocksInOneMesh(centres), matte, kZero, scale);
        draw();
        const int oneSided = render::stats().triangles;
        const Ref<Texture> seen = picture;
        blocks->sharedMaterial = bothSides;
        draw();
        EXPECT_LT(oneSided, render::stats().triangles * 3 / 4) << scale.x;
        const auto differs = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) > 6;
        };
        int differing = 0;
        for (std::size_t i = 0; i < seen->pixels().size(); ++i)
            differing += differs(seen->pixels()[i], picture->pixels()[i]) ? 1 : 0;
        EXPECT_LT(differing, kWidth * kHeight / 200) << scale.x;
        blocks->object().setActive(false);
    }
}

// The city's part of the near map is kept and shifted as the camera drives on, drawing only what comes into
// it, while what moves is drawn anew in every frame; and the city is drawn whole again once any of it
// changes.
TEST_F(Shading, TheNearMapKeepsTheCityAsTheCameraMovesAndForgetsItWhenItChanges) {
    lookOverASunlitField();
    std::vector<Vec3> centres;
    for (float z = 10; z <= 150; z += 10) {
        for (const float x : {-12.0f, 0.0f, 12.0f}) centres.push_back({x, 1, z});
    }
    const Handle<MeshRenderer> city = place(blocksInOneMesh(centres), matte, kZero);
    const Handle<MeshRenderer> car = place(Mesh::cube(), matte, {-6, 1, 45}, {2, 2, 2});
    // The light runs east and down at 45 degrees, so a block's shadow lies just east of it.
    const auto isShaded = [this](Vec3 point) { return seenAt(point).r < 0.75f; };
    const auto expectShadowsOfBlocksAt = [&](float z, const std::string& when) {
        for (const float x : {-12.0f, 0.0f, 12.0f}) {
            EXPECT_TRUE(isShaded({x + 1.8f, 0, z})) << when << ": east of " << x << " " << z;
            EXPECT_FALSE(isShaded({x - 1.8f, 0, z})) << when << ": west of " << x << " " << z;
        }
    };

    for (int frame = 0; frame <= 40; ++frame) {
        camera->object().setPosition({0, 20, static_cast<float>(frame) * 0.5f});
        draw();
    }
    const int withShadows = render::stats().triangles;
    expectShadowsOfBlocksAt(50, "driven on");
    sun->shadows = Light::Shadows::None;
    draw();
    EXPECT_LT(withShadows - render::stats().triangles, city->sharedMesh->triangleCount() / 4);
    sun->shadows = Light::Shadows::Hard;
    draw();
    expectShadowsOfBlocksAt(50, "shadows again");
    EXPECT_TRUE(isShaded({-4.2f, 0, 45})) << "the car's";
    car->object().setPosition({-6, 1, 55});
    draw();
    EXPECT_FALSE(isShaded({-4.2f, 0, 45})) << "where the car was";
    EXPECT_TRUE(isShaded({-4.2f, 0, 55})) << "where it is";

    // Moved, the city is drawn whole into the map again.
    city->object().setPosition({0, 0, 5});
    draw();
    expectShadowsOfBlocksAt(55, "moved");
    city->setEnabled(false);
    draw();
    EXPECT_FALSE(isShaded({1.8f, 0, 55})) << "switched off";
}

// Driven on for long, the shadows of what came into the near map at its edge are all there, wherever they lie
// in the layer that keeps the city.
TEST_F(Shading, TheNearMapDrawsWhatComesIntoItAtItsEdge) {
    lookOverASunlitField();
    std::vector<Vec3> centres;
    for (float z = 10; z <= 250; z += 10) {
        for (const float x : {-12.0f, 0.0f, 12.0f}) centres.push_back({x, 1, z});
    }
    place(blocksInOneMesh(centres), matte, kZero);
    const auto isShaded = [this](Vec3 point) { return seenAt(point).r < 0.75f; };
    for (int frame = 0; frame <= 200; ++frame) {
        camera->object().setPosition({0, 20, static_cast<float>(frame) * 0.5f});
        draw();
    }
    for (float z = 130; z <= 160; z += 10) {
        for (const float x : {-12.0f, 0.0f, 12.0f}) {
            EXPECT_TRUE(isShaded({x + 1.8f, 0, z})) << "east of " << x << " " << z;
            EXPECT_FALSE(isShaded({x - 1.8f, 0, z})) << "west of " << x << " " << z;
        }
    }
}

// What the near map keeps of a still thing goes once the camera no longer draws it, as a stand-in is not
// close up.
TEST_F(Shading, AStandInHiddenCloseUpLeavesNoShadowBehind) {
    lookOverASunlitField();
    const Handle<MeshRenderer> standIn = place(Mesh::cube(), matte, {0, 1, 40}, {2, 2, 2});
    standIn->hideWithin = 30;
    const Vec3 inItsShadow{1.8f, 0, 40};
    for (int frame = 0; frame < 40; ++frame) draw();
    ASSERT_TRUE(seenAt(inItsShadow).r < 0.75f);

    camera->object().setPosition({0, 20, 20});
    draw();
    EXPECT_FALSE(seenAt(inItsShadow).r < 0.75f);
}

// The far map is drawn over several frames, and something switched off meanwhile leaves no shadow in it.
TEST_F(Shading, TheFarMapLeavesOutWhatIsSwitchedOffWhileItIsDrawn) {
    lookOverASunlitField();
    const Handle<MeshRenderer> block = place(Mesh::cube(), matte, {0, 20, 150}, {20, 40, 60});
    // Enough casters, out of the way, that the next map takes a few frames.
    for (int i = 0; i < 40; ++i) place(Mesh::cube(), matte, {-200, 10, 100 + i * 20.0f}, {15, 20, 15});
    const Vec3 inItsShadow{30, 0, 150};

    draw();
    ASSERT_TRUE(seenAt(inItsShadow).r < 0.75f);
    camera->object().setPosition({0, 20, 40});  // far enough for the next map to be begun
    draw();
    block->setEnabled(false);
    for (int frame = 0; frame < 30; ++frame) draw();
    EXPECT_FALSE(seenAt(inItsShadow).r < 0.75f);
}

TEST_F(Shading, AtTheFarClipThingsHaveMeltedIntoTheSky) {
    camera->clear = Camera::Clear::Sky;
    camera->farClip = 228;
    const Vec3 spot{0, 40, 225};
    draw();
    const Color sky = seenAt(spot);
    place(Mesh::quad(), flat(kRed), spot, Vec3(20));
    draw();
    EXPECT_THAT(seenAt(spot), Looks(sky));

    render::setFog(false);
    draw();
    EXPECT_THAT(seenAt(spot), Looks(kRed));
}

TEST_F(Shading, BlendedThingsGoFarToNear) {
    place(Mesh::quad(), Material::make("Unlit/Transparent", kRed.withAlpha(0.5f)), {0, 0, 2});
    place(Mesh::quad(), Material::make("Unlit/Transparent", kBlue), {0, 0, 3});
    draw();
    EXPECT_THAT(seenAt({0, 0, 2}), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(Shading, EveryShaderDrawsSomething) {
    spawn<Light>();
    const Handle<MeshRenderer> cube = place(Mesh::cube(), nullptr, {0, 0, 3});
    for (const char* shader : {"Glossy", "Glow", "Cutout", "Transparent", "Glass", "Water", "Mirror", "Decal",
                               "Unlit/Additive", "Sky"}) {
        cube->sharedMaterial = Material::make(shader, kWhite, makeAsset<Texture>(2, 2));
        draw();
        EXPECT_GT(seenAt({0, 0, 3}).g, 0.3f) << shader;
    }
}

TEST_F(Shading, AMirrorShowsWhatIsAboveItAndNotWhatIsBelow) {
    camera->object().setPosition({0, 1.5f, 0});
    const Handle<MeshRenderer> floor =
        place(Mesh::cube(), Material::make("Mirror", kBlack), {0, 0, 6}, {20, 0.001f, 12});
    const Handle<PlanarMirror> mirror = floor->object().add<PlanarMirror>();
    place(Mesh::cube(), flat(kRed), {1, 1, 6});
    place(Mesh::cube(), flat(kGreen), {0, -0.6f, 2}, {9, 1, 1});
    draw();
    EXPECT_THAT(seenAt({1, -1, 6}), Looks(kRed));
    EXPECT_THAT(seenAt({-1, -1, 6}), Looks(kBlack));

    mirror->reflecting = false;
    draw();
    EXPECT_THAT(seenAt({1, -1, 6}), Looks(kBlack));
}

TEST_F(Shading, SkinFollowsItsBoneEvenWhenItsObjectIsOutOfView) {
    const Handle<SkinnedMeshRenderer> skin = spawn<SkinnedMeshRenderer>();
    skin->object().setPosition({0, 0, -20});
    skin->sharedMesh = Mesh::cube();
    skin->sharedMaterial = flat(kGreen);
    const Handle<SceneObject> bone = skin->object().addChild("bone", {0, 0.2f, 0});
    skin->bind({bone});
    bone->setPosition({2, 1, 6});
    draw();
    EXPECT_THAT(seenAt({2, 0.8f, 6}), Looks(kGreen));
}

TEST_F(Shading, ATrailReachesBackForItsTimeAndNotAcrossAJump) {
    const Handle<TrailRenderer> trail = spawn<TrailRenderer>();
    trail->sharedMaterial = Material::make("Unlit/Transparent", kRed);
    trail->time = 0.5f;
    for (int frame = 0; frame <= 60; ++frame) {
        trail->object().setPosition({-4 + 8 * static_cast<float>(frame) / 60, 0, 6});
        draw();
    }
    EXPECT_THAT(seenAt({0.3f, 0, 6}), Looks(kRed));
    EXPECT_THAT(seenAt({-0.3f, 0, 6}), Looks(kBlack));

    trail->object().setPosition({-50, 0, 6});
    draw();
    EXPECT_THAT(seenAt({0.3f, 0, 6}), Looks(kBlack));
}

TEST_F(Shading, ParticlesLiveAndDieWithoutTheGamesRandomNumbers) {
    Random untouched = random::shared();
    const Handle<ParticleSystem> smoke = spawn<ParticleSystem>();
    smoke->object().setPosition({0, 0, 3});
    smoke->sharedMaterial = Material::make("Unlit/Additive", kGreen);
    smoke->lifetime = {0.5f, 0.5f};
    smoke->spread = 0;
    runFor(1);
    draw();
    EXPECT_NEAR(smoke->particleCount(), 10, 1);
    EXPECT_THAT(seenAt({0, 0, 3}), Looks(kGreen));

    smoke->emitting = false;
    runFor(0.6);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_EQ(random::shared().next(), untouched.next());
}

TEST_F(Shading, AFlareShinesUnlessSomethingIsInFront) {
    spawn<LensFlare>()->object().setPosition({0, 0, 5});
    draw();
    EXPECT_GT(seenAt({0, 0, 5}).r, 0.8f);
    place(Mesh::quad(), flat(kBlue), {0, 0, 3});
    draw();
    EXPECT_THAT(seenAt({0, 0, 5}), Looks(kBlue));
}

}  // namespace
}  // namespace adeda

/*
 * Checks meshes, materials, textures, cameras and quad batches by the values they return, without
 * drawing a frame. Meshes and textures go through a FieldWriter and FieldReader, or a storage
 * file, and are compared with what went in. Stored bytes are then changed, or the file removed, to
 * see that reading ends in an empty result and a logged message.
 */
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"
#include "engine/scene/storage.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace adeda {
namespace {

using RenderAssets = EngineTest;

TEST_F(RenderAssets, AMeshNeverHoldsATriangleWithoutItsVertices) {
    const Ref<Mesh> mesh = Mesh::quad();
    // Index 4 is one past the quad's four vertices, and the next list is not a multiple of three.
    // Both are refused whole, so the two triangles stay.
    mesh->setTriangles({0, 1, 4});
    mesh->setTriangles({0, 1});
    EXPECT_EQ(mesh->triangleCount(), 2);
    // The kept triangles reach beyond these two vertices, so they are dropped, which logs the
    // third error.
    mesh->setVertices({kZero, kUp});
    EXPECT_EQ(mesh->triangleCount(), 0);
    EXPECT_EQ(log::errorCount(), 3);
}

TEST_F(RenderAssets, RecalculatedNormalsFaceTheClockwiseSide) {
    const Ref<Mesh> cube = Mesh::cube();
    const std::vector<Vec3> authored = cube->normals();
    cube->recalculateNormals();
    EXPECT_EQ(cube->normals(), authored);
}

TEST_F(RenderAssets, ARenderersOwnMeshAndMaterialLeaveTheSharedOnesAlone) {
    const Ref<Mesh> cube = Mesh::cube();
    const Ref<Material> paint = Material::make("Glossy");
    const Handle<MeshRenderer> renderer = spawn<MeshRenderer>();
    renderer->sharedMesh = cube;
    renderer->sharedMaterial = paint;
    renderer->mesh()->clear();
    renderer->material()->color = kBlack;

    EXPECT_EQ(cube->triangleCount(), 12);
    EXPECT_EQ(paint->color, kWhite);
    // A second call must return the copy made by the first, since a fresh copy of paint would be
    // white again.
    EXPECT_EQ(renderer->material()->color, kBlack);
    EXPECT_EQ(renderer->material()->shader().name(), "Glossy");
}

TEST_F(RenderAssets, AStoredMeshKeepsItsListsAndItsEditsWhenTheyAreReleased) {
    const Ref<Mesh> cube = Mesh::cube();
    FieldWriter file;
    cube->storedFields(file);
    Mesh loaded;
    FieldReader reader(file.data);
    loaded.storedFields(reader);
    EXPECT_EQ(loaded.vertices(), cube->vertices());
    loaded.releaseLists();
    // This edit is not in the stored data, so the release that follows must keep it.
    loaded.setColors({kBlack});
    loaded.releaseLists();
    EXPECT_EQ(loaded.triangles(), cube->triangles());
    EXPECT_EQ(loaded.colors().size(), 1u);

    // The mesh still holds the cube here, and a failed read must empty it, not leave the old
    // lists.
    file.data[10] ^= 0x55;
    FieldReader damaged(file.data);
    loaded.storedFields(damaged);
    EXPECT_TRUE(loaded.triangles().empty());
    EXPECT_EQ(timesLogged("damaged"), 1);
}

TEST_F(RenderAssets, AMeshFromAFileThatKeepsItAsItIsIsReadAgainFromThere) {
    // A grid large enough to be worth leaving in its file.
    const Ref<Mesh> grid = makeAsset<Mesh>();
    std::vector<Vec3> vertices;
    std::vector<Mesh::Index> triangles;
    for (int i = 0; i < 4000; ++i) {
        vertices.push_back(
            {static_cast<float>(i % 63), std::sin(static_cast<float>(i)), static_cast<float>(i / 63)});
        // Rows are 63 wide, so i - 64 is one row back and one column to the left: i = 64 gives 64,
        // 63, 0. Starting there keeps indices from going below zero.
        if (i >= 64)
            triangles.insert(triangles.end(), {Mesh::Index(i), Mesh::Index(i - 1), Mesh::Index(i - 64)});
    }
    grid->setVertices(vertices);
    grid->setTriangles(triangles);
    const TemporaryFolder folder;
    const storage::Payload payload = storage::encodeAsset(*grid);
    storage::writeFile(folder / "grid.bin", payload.bytes, payload.leavableBytes);
    const Ref<Mesh> stored = Ref<Asset>(storage::readAsset(folder / "grid.bin")).as<Mesh>();
    const Ref<Mesh> twin = Ref<Asset>(storage::readAsset(folder / "grid.bin")).as<Mesh>();
    ASSERT_TRUE(stored && twin);

    // The release is in the loop's step, so the second pass must fetch the lists again and the
    // encoding below starts with them released.
    for (int reading = 0; reading < 2; ++reading, stored->releaseLists()) {
        EXPECT_EQ(stored->vertices(), vertices);
        EXPECT_EQ(stored->triangles(), triangles);
    }
    // Written again, its lists come from the file.
    EXPECT_EQ(storage::encodeAsset(*stored).bytes, payload.bytes);

    // However often the lists of a file gone since are wanted, and by however many meshes, it is said once.
    files::remove(folder / "grid.bin");
    // Until now twin has not been asked for its lists. Six requests by two meshes must log one
    // message for the one file.
    for (int reading = 0; reading < 3; ++reading, stored->releaseLists(), twin->releaseLists()) {
        EXPECT_TRUE(stored->vertices().empty());
        EXPECT_TRUE(twin->triangles().empty());
    }
    EXPECT_EQ(timesLogged("grid.bin"), 1);
}

TEST_F(RenderAssets, AHalvedPictureIsTheSameWhetherItIsStoredOrNot) {
    for (const auto& [width, height] : {std::pair{5, 3}, {4, 1}, {1, 4}, {1, 1}}) {
        Texture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, Color32(x * 60, y * 80, 255, x * y * 20));
        }
        FieldWriter file;
        picture.storedFields(file);
        Texture stored;
        FieldReader reader(file.data);
        stored.storedFields(reader);

        const std::optional<Texture> half = picture.halved();
        const std::optional<Texture> storedHalf = stored.halved();
        ASSERT_TRUE(half && storedHalf);
        EXPECT_EQ(half->width(), std::max(width / 2, 1));
        EXPECT_EQ(half->height(), std::max(height / 2, 1));
        EXPECT_EQ(storedHalf->pixels(), half->pixels());
    }
    Texture square(2, 2);
    square.setPixels(
        2, 2, {Color32(0, 0, 0, 0), Color32(255, 0, 0, 0), Color32(0, 0, 0, 0), Color32(255, 0, 0, 0)});
    // The mean of 0, 255, 0 and 255 is 127.5, rounded up. Red counts in full though every alpha is
    // 0.
    EXPECT_EQ(square.halved()->pixel(0, 0), Color32(128, 0, 0, 0));

    FieldWriter file;
    square.storedFields(file);
    file.data[20] ^= 0x55;  // in the packed pixels' header
    Texture spoilt;
    FieldReader reader(file.data);
    spoilt.storedFields(reader);
    EXPECT_FALSE(spoilt.halved());
    EXPECT_GE(timesLogged("damaged"), 1);
}

TEST_F(RenderAssets, PicturesSurviveTheirFilesTheRightWayUp) {
    Texture picture(16, 32, Color32{0, 0, 255});
    for (int i = 0; i < 16 * 16; ++i) picture.setPixel(i % 16, i / 16, {255, 0, 0});
    const std::string png = picture.encodePng();

    EXPECT_EQ(Texture::decode(png)->pixels(), picture.pixels());
    // JPEG is lossy, hence a threshold. Only rows 0 to 15 are red, so a picture turned over would
    // be blue here.
    EXPECT_GT(Texture::decode(picture.encodeJpeg())->pixel(8, 2).r, 240);
    for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
        EXPECT_FALSE(Texture::decode(bad));
    }
}

TEST_F(RenderAssets, CameraProjectionsUndoEachOther) {
    const Handle<Camera> camera = spawn<Camera>();
    camera->object().setPose({3, 4, 5}, fromEuler(20, 130, 0));
    camera->viewport = {0.5f, 0, 0.5f, 1};
    const Vec3 point = camera->object().pointToWorld({1, 2, 10});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->worldToScreenPoint(point);
        // The point is right of and above the camera's axis, so it lands beyond the middle of the
        // viewport, which is three quarters across the screen.
        EXPECT_GT(onScreen.x, 960);
        EXPECT_GT(onScreen.y, 360);
        EXPECT_LT(distance(camera->screenToWorldPoint(onScreen), point), 1e-3f);
        EXPECT_TRUE(camera->sees(Bounds::around(point, kOne)));
        EXPECT_FALSE(camera->sees(Bounds::around(camera->object().pointToWorld({0, 0, -5}), kOne)));
    }
}

TEST_F(RenderAssets, QuadsShareARunUnlessSomethingLiesBetweenThem) {
    const Texture letters(1, 1);
    const QuadStyle text{.texture = &letters, .distanceField = true};
    QuadBatch batch;
    // Styles alternate, yet six rectangles make two runs: the black one at x = 20 touches no
    // earlier text, so it can join the first black run without changing the picture.
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        batch.addRect({x, 0, 10, 10}, kBlack);
        batch.addRect({x, 0, 10, 10}, kWhite, text);
    }
    EXPECT_EQ(batch.runs().size(), 2u);
    // Spans 5 to 15 and so covers part of the text at 0 to 10. It must be drawn after that text,
    // which takes a third run.
    batch.addRect({5, 5, 10, 10}, kBlack);
    EXPECT_EQ(batch.runs().size(), 3u);
}

}  // namespace
}  // namespace adeda

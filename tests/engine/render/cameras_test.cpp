/*
 * Places objects before a camera, draws whole frames and checks the colours of single pixels,
 * given by screen position or by the world point seen there. Several tests also compare the draw
 * calls, triangles or programs counted for the frame, to show that work was skipped or shared and
 * not just hidden. Objects, cameras and painters stay in place between draws, so each later draw
 * in a test builds on the earlier ones.
 */
#include "engine/render/quad_batch.h"
#include "tests/support/drawing_test.h"

namespace adeda {
namespace {

using Cameras = DrawingTest;

TEST_F(Cameras, SeeFrontFacesInTheirPlacesAndTheNearestOnTop) {
    const Ref<Texture> greenAtTheTop = makeAsset<Texture>(1, 8, kRed);
    for (int y = 4; y < 8; ++y) greenAtTheTop->setPixel(0, y, kGreen);
    place(Mesh::quad(), Material::make("Unlit", kWhite, greenAtTheTop), {2, 0, 5}, {2, 2, 2});
    // Placed later but farther away, so the nearer quad must win by depth and not by order.
    place(Mesh::quad(), flat(kBlue), {2, 0, 6}, {5, 5, 5});
    place(Mesh::quad(), flat(kWhite), {-2, 1, 5})->object().setEulerAngles({0, 180, 0});
    // A negative scale on one axis reverses the winding of the triangles, so the choice of which
    // side is the front has to be reversed with it.
    place(Mesh::quad(), flat(kWhite), {-2, -1, 5}, {-1, 1, 1});
    for (const int quality : {0, 1, 2}) {
        render::setQualityLevel(quality);
        draw();
        EXPECT_THAT(pixel(215, 92), Looks(kGreen));
        EXPECT_THAT(pixel(215, 68), Looks(kRed));
        EXPECT_THAT(seenAt({2, 2, 6}), Looks(kBlue));
        EXPECT_THAT(seenAt({-2, 1, 5}), Looks(kBlack)) << "a back face";
        EXPECT_THAT(seenAt({-2, -1, 5}), Looks(kWhite)) << "a mirrored front face";
    }
}

TEST_F(Cameras, DrawByDepthEachItsOwnLayers) {
    place(Mesh::quad(), flat(kRed), {0, 0, 2});
    place(Mesh::quad(), flat(kGreen), {0, 0, 9})->object().setLayer(3);
    camera->cullingMask = maskOf(0);
    const Handle<Camera> second = spawn<Camera>();
    second->cullingMask = maskOf(3);
    // Clearing depth alone keeps the first camera's colours, while its depths are forgotten. Green
    // at 9 can therefore cover red at 2.
    second->clear = Camera::Clear::Depth;
    second->depth = 1;
    draw();
    EXPECT_THAT(seenAt({0, 0, 2}), Looks(kGreen));
    // Seen at a distance of 2, the green quad reaches only 0.5 * 2 / 9, about 0.11, from the
    // middle, so red still shows at 0.4.
    EXPECT_THAT(seenAt({0.4f, 0, 2}), Looks(kRed));

    second->depth = -1;
    draw();
    EXPECT_THAT(seenAt({0, 0, 2}), Looks(kRed));

    destroyNow(second);
    // With no camera left the screen must turn black, not keep the last picture.
    camera->setEnabled(false);
    draw();
    EXPECT_THAT(pixel(kWidth / 2, kHeight / 2), Looks(kBlack));
}

TEST_F(Cameras, OneThatAFullScreenCameraPaintsOverIsNotDrawn) {
    place(Mesh::quad(), flat(kRed), {0, 0, 2}, {10, 10, 1})->object().setLayer(3);
    camera->cullingMask = maskOf(3);
    const Handle<Camera> over = spawn<Camera>();
    // It sees no layer, so it adds nothing but its background.
    over->cullingMask = 0;
    over->clear = Camera::Clear::Color;
    over->backgroundColor = kBlue;
    over->depth = 1;
    camera->setEnabled(false);
    draw();
    const int alone = render::stats().drawCalls;
    camera->setEnabled(true);
    draw();
    EXPECT_THAT(pixel(kWidth / 2, kHeight / 2), Looks(kBlue));
    // The picture alone would be blue either way; the equal count shows that the red quad was
    // never sent.
    EXPECT_EQ(render::stats().drawCalls, alone);

    // Covering half, or letting it show through, it leaves the other to be drawn.
    over->viewport = {0, 0, 0.5f, 1};
    draw();
    EXPECT_THAT(pixel(kWidth * 3 / 4, kHeight / 2), Looks(kRed));
    over->viewport = {0, 0, 1, 1};
    over->clear = Camera::Clear::Depth;
    draw();
    EXPECT_THAT(pixel(kWidth / 2, kHeight / 2), Looks(kRed));
}

struct RedOver : Component, CameraListener {
    Ref<Material> paint = Material::make("FX/GrabPassFlare", kRed);
    void onAfterRender(Camera&) override { render::drawFullScreenQuad(*paint); }
};

// The after-call of a camera that is painted over still comes, with no picture of its own to draw on.
TEST_F(Cameras, AQuadOverACameraThatIsNotDrawnLandsNowhere) {
    camera->targetTexture = Texture::renderTarget(32, 32);
    camera->backgroundColor = kBlue;
    camera->depth = -2;
    const Handle<Camera> covered = spawn<Camera>();
    // Comes between the camera that fills the texture and the one that paints the screen. Its red
    // quad must not spill into either picture.
    covered->depth = -1;
    covered->clear = Camera::Clear::Color;
    covered->object().add<RedOver>();
    const Handle<Camera> over = spawn<Camera>();
    over->clear = Camera::Clear::Color;
    over->backgroundColor = kGreen;
    render::addPainter([this](QuadBatch& batch) {
        batch.addRect({0, 0, 100, 100}, kWhite, {.texture = camera->targetTexture.get()});
    });
    draw();
    EXPECT_THAT(pixel(50, 50), Looks(kBlue));
    EXPECT_THAT(pixel(200, 50), Looks(kGreen));

    // Nothing covers that camera now, so the same quad reaches the screen, and still leaves the
    // texture blue.
    over->setEnabled(false);
    draw();
    EXPECT_THAT(pixel(50, 50), Looks(kBlue));
    EXPECT_THAT(pixel(200, 50), Looks(kRed));
}

TEST_F(Cameras, ATargetTextureCanBeShownClippedOnTheOverlay) {
    camera->targetTexture = Texture::renderTarget(32, 32);
    camera->orthographic = true;
    camera->backgroundColor = kBlue;
    // Spans heights 0 to 5, so red fills the upper half of the view and shows whether the texture
    // is upright.
    place(Mesh::quad(), flat(kRed), {0, 2.5f, 400}, {10, 5, 1});
    render::addPainter([this](QuadBatch& batch) {
        batch.addRect({0, 0, 100, 100}, kWhite,
                      {.texture = camera->targetTexture.get(), .clip = Rect{0, 0, 50, 100}});
    });
    draw();
    EXPECT_THAT(pixel(25, 75), Looks(kRed));
    EXPECT_THAT(pixel(25, 25), Looks(kBlue));
    // Inside the rectangle but outside the clip: the picture is cut off there, not squeezed into
    // the clip.
    EXPECT_THAT(pixel(75, 25), Looks(kBlack));
}

TEST_F(Cameras, ADistanceFieldKeepsACrispEdgeWhenEnlarged) {
    // Stretched over 200 pixels, the two texels have their centres at 50 and 150, so alpha passes
    // its midpoint at 100. Plain blending would give similar mixtures at 97 and 102, where the
    // distance field must give black and full green.
    Texture ramp(2, 1, {Color32{255, 255, 255, 0}, Color32{}});
    ramp.mipmaps = false;
    // Repeating would blend the two ends of the ramp into each other.
    ramp.wrap = Texture::Wrap::Clamp;
    render::addPainter([&ramp](QuadBatch& batch) {
        batch.addRect({0, 0, 200, 50}, kGreen, {.texture = &ramp, .distanceField = true});
    });
    draw();
    EXPECT_THAT(pixel(97, 25), Looks(kBlack));
    EXPECT_THAT(pixel(102, 25), Looks(kGreen));
}

TEST_F(Cameras, ThousandsOfRenderersMakeFewDrawCalls) {
    const Ref<Material> paint = flat(kRed);
    const Ref<Mesh> shared = Mesh::cube();
    // Short of a software rasteriser's flush of triangles for each batch, which would be sent in parts.
    for (int i = 0; i < 600; ++i) {
        place(shared, paint, {-2, 0, 10});
        place(Mesh::cube(), paint, {2, 0, 10});
        // This one is behind the camera, the next is 10 away with a limit of 5, and the last is
        // nearer than its 50. That leaves 1200 of 3000 cubes to count.
        place(shared, paint, {0, 0, -10});
        place(shared, paint, {0, 0, 10})->drawDistance = 5;
        place(shared, paint, {0, 0, 10})->hideWithin = 50;
    }
    render::setQualityLevel(1);
    draw();
    EXPECT_EQ(render::stats().drawCalls, 2);
    EXPECT_EQ(render::stats().triangles, 1200 * 12);
    EXPECT_THAT(seenAt({-2, 0, 10}), Looks(kRed));
    EXPECT_THAT(seenAt({2, 0, 10}), Looks(kRed));
    EXPECT_THAT(seenAt({0, 0, 10}), Looks(kBlack));
}

TEST_F(Cameras, EveryCopyOfAMeshStandsInItsOwnPlace) {
    const Ref<Material> paint = flat(kRed);
    const Ref<Mesh> cube = Mesh::cube();
    // 150 cubes, 0.3 wide and 0.5 apart, so a point 0.25 along both axes from a centre falls in a
    // gap.
    std::vector<Vec3> places;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 25; ++column)
            places.push_back({column * 0.5f - 6, row * 0.5f - 1.25f, 10});
    }
    for (const Vec3& where : places) place(cube, paint, where, {0.3f, 0.3f, 0.3f});
    // Their programs are ready before they come into view.
    camera->object().setEulerAngles({0, 180, 0});
    draw();
    // Counted while the camera faces away, so a program first made when the cubes appear would
    // raise it.
    const int programs = render::stats().programs;
    camera->object().setEulerAngles({0, 0, 0});
    draw();
    EXPECT_EQ(render::stats().programs, programs);
    for (const int quality : {0, 1}) {
        render::setQualityLevel(quality);
        draw();
        for (const Vec3& where : places) {
            EXPECT_THAT(seenAt(where), Looks(kRed)) << where.x << ", " << where.y;
            EXPECT_LT(seenAt(where + Vec3{0.25f, 0.25f, 0}).r, 0.5f)
                << "between " << where.x << ", " << where.y;
        }
    }
}

TEST_F(Cameras, EditsOfMeshesAndTexturesShowInTheNextFrame) {
    const Ref<Mesh> quad = Mesh::quad();
    const Ref<Texture> texture = makeAsset<Texture>(1, 1, kRed);
    const Ref<Material> material = Material::make("Unlit", kWhite, texture);
    // Copies of a mesh are drawn from the device's own store of it.
    for (int copy = 0; copy < 3; ++copy) place(quad, material, {0, 0, 5});
    // Without this frame the device would hold no earlier mesh or texture for the edits to
    // replace.
    draw();

    std::vector<Vec3> moved = quad->vertices();
    for (Vec3& vertex : moved) vertex.x += 2;
    quad->setVertices(moved);
    quad->recalculateBounds();
    texture->setPixel(0, 0, kGreen);
    draw();
    EXPECT_THAT(seenAt({0, 0, 5}), Looks(kBlack));
    EXPECT_THAT(seenAt({2, 0, 5}), Looks(kGreen));
}

// Destroys its own object, and with it the camera being drawn and this listener, while the call is
// still running.
struct SelfDestruct : Component, CameraListener {
    void onBeforeRender(Camera&) override { destroyNow(object()); }
};

TEST_F(Cameras, AListenerMayDestroyItsCamera) {
    place(Mesh::quad(), flat(kRed), {0, 0, 2});
    camera->object().add<SelfDestruct>();
    const int errors = log::errorCount();
    draw();
    // The camera went before it could draw the red quad.
    EXPECT_THAT(pixel(kWidth / 2, kHeight / 2), Looks(kBlack));
    EXPECT_EQ(log::errorCount(), errors);
}

}  // namespace
}  // namespace adeda

/*
 * Checks per-camera effects with two cameras that draw the same scene into the two halves of one
 * picture, so an effect leaking out of its camera shows up in the other half. Each drawing case
 * places a red quad, draws, and reads one pixel from the middle of each half. The scenery cases
 * draw nothing and let simulated time run instead.
 */
#include "engine/physics/colliders.h"
#include "tests/support/drawing_test.h"
#include "world/rendering/copy_to_screen_rt.h"
#include "world/rendering/foggy.h"
#include "world/rendering/material_switcher.h"
#include "world/scenery/billboard_trigger.h"
#include "world/scenery/editor_aids.h"
#include "world/scenery/rotate_me.h"

namespace adeda {
namespace {

class CameraTweaks : public DrawingTest {
protected:
    CameraTweaks() {
        camera->viewport = {0, 0, 0.5f, 1};
        other->viewport = {0.5f, 0, 0.5f, 1};
    }
    Color seenByCamera() const { return pixel(kWidth / 4, kHeight / 2); }
    Color seenByOther() const { return pixel(kWidth * 3 / 4, kHeight / 2); }

    Handle<Camera> other = spawn<Camera>("other");
};

TEST_F(CameraTweaks, LowMaterialsShowInTheSwitchersCameraOnly) {
    place(Mesh::quad(), flat(kRed), {0, 0, 2})->object().add<MaterialSwitch>()->lowMaterial = flat(kBlue);
    destroyNow(spawn<MaterialSwitch>());
    spawn<MaterialSwitch>("no renderer");
    camera->object().add<MaterialSwitcher>()->switcherEnabled = true;
    draw();
    EXPECT_THAT(seenByCamera(), Looks(kBlue));
    EXPECT_THAT(seenByOther(), Looks(kRed));

    MaterialSwitcher::self->switcherEnabled = false;
    draw();
    EXPECT_THAT(seenByCamera(), Looks(kRed));
}

TEST_F(CameraTweaks, FoggyFogsItsOwnCameraOnly) {
    render::setFog(false);
    place(Mesh::quad(), flat(kRed), {0, 0, 550}, Vec3(100));
    camera->object().add<Foggy>();
    draw();
    EXPECT_GT(seenByCamera().g, 0.7f);
    EXPECT_THAT(seenByOther(), Looks(kRed));
    // The fog setting is global, so it must be off again once the draw is over.
    EXPECT_FALSE(render::fog());
}

TEST_F(CameraTweaks, TheOverlayInvertsThePictureThroughItsTextureAndIsRebuiltOnEnabling) {
    place(Mesh::quad(), flat(kRed), {0, 0, 2});
    const Handle<CopyToScreenRT> overlay = camera->object().add<CopyToScreenRT>();
    overlay->sourceTexture = makeAsset<Texture>(1, 1, kWhite);
    draw();
    // The swapped texture has no effect until the overlay is enabled anew. White times inverted
    // red gives {0, 1, 1}; after the rebuild, green times {0, 1, 1} gives green.
    overlay->sourceTexture = makeAsset<Texture>(1, 1, kGreen);
    draw();
    EXPECT_THAT(seenByCamera(), Looks(Color{0, 1, 1}));
    EXPECT_THAT(seenByOther(), Looks(kRed));

    overlay->setEnabled(false);
    overlay->setEnabled(true);
    draw();
    EXPECT_THAT(seenByCamera(), Looks(kGreen));
}

using SceneryBehaviours = EngineTest;

TEST_F(SceneryBehaviours, ASignIsBackEightSecondsAfterItsLastHit) {
    const Handle<BillboardTrigger> sign = spawn<BillboardTrigger>();
    const Handle<MeshRenderer> face = sign->object().add<MeshRenderer>();
    const Handle<BoxCollider> anything = spawn<BoxCollider>();
    sign->onTriggerEnter(*anything);
    runFor(5);
    // This hit restarts the eight seconds: the face is still hidden at 12.9 s and back at 13.1 s.
    sign->onTriggerEnter(*anything);
    runFor(7.9);
    EXPECT_FALSE(face->enabled());
    runFor(0.2);
    EXPECT_TRUE(face->enabled());
}

TEST_F(SceneryBehaviours, AWheelTurnsOnPastTheVertical) {
    const Handle<RotateMe> wheel = spawn<RotateMe>();
    // Two seconds at 90 degrees each make 180, which points the up vector straight down.
    wheel->spinnyVec = {90, 0, 0};
    runFor(2);
    EXPECT_LT(wheel->object().up().y, -0.99f);
}

TEST_F(SceneryBehaviours, EditorAidsRemoveThemselves) {
    const Handle<HideMesh> aid = spawn<HideMesh>();
    const Handle<SceneObject> marker = aid->object();
    const Handle<MeshRenderer> renderer = marker->add<MeshRenderer>();
    marker->add<KSwitch>();
    runFrames(1);
    // The aid takes the renderer with it and leaves the object standing; `KSwitch` removes the
    // whole object once `doSwich` is set.
    EXPECT_FALSE(aid || renderer);
    EXPECT_TRUE(marker);
    KSwitch::doSwich = true;
    runFrames(1);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace adeda

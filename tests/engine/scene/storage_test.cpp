/*
 * Checks how object trees and assets are written, copied and loaded. Linked lists its links in
 * storedFields, and the tests compare those with the fields it leaves out. The fixture bakes a
 * small level into a temporary folder and destroys the originals, so that whatever a test finds
 * after mounting and loading must have come from the file.
 */
#include "engine/scene/storage.h"

#include "engine/base/files.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace adeda {
namespace {

class Blob final : public Asset {
public:
    std::vector<float> values;

    void storedFields(Fields& f) override { f(values); }
};
ADEDA_ASSET(Blob);

class Linked final : public Component {
public:
    Handle<SceneObject> target;
    std::vector<Handle<Linked>> friends;
    Ref<Blob> blob;
    int unlisted = 7;
    // Left out of storedFields, so a copy cannot inherit it; it tells whether the link was already
    // in place when onCreate ran.
    bool sawTargetAtCreation = false;

    void storedFields(Fields& f) override { f(target, friends, blob); }
    void onCreate() override { sawTargetAtCreation = static_cast<bool>(target); }
};
ADEDA_COMPONENT(Linked);

class Storage : public EngineTest {
protected:
    /// A scene "level" of four roots, each with a megabyte of its own and a link to the first.
    void bakeLevel() {
        std::vector<Handle<SceneObject>> roots;
        for (int i = 0; i < 4; ++i) {
            const auto linked = spawn<Linked>("part" + std::to_string(i));
            roots.emplace_back(linked->object());
            // The object is already in the list here, so part0 links to itself and the others link
            // across to another tree.
            linked->target = roots.front();
            linked->blob = makeAsset<Blob>();
            // 262144 floats of four bytes make the megabyte, and the value tells the parts apart
            // after loading.
            linked->blob->values.assign(1 << 18, static_cast<float>(i));
        }
        storage::writeFile(levelFile, storage::encodeTrees(roots).bytes);
        storage::writeIndex(folder.path(), {.scenes = {"level"}});
        for (const auto root : roots) destroyNow(root);
    }

    TemporaryFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    std::string levelFile = folder / "scenes/level.bin";
};

// Links to objects inside the copied tree are turned to their counterparts in the copy, links to
// outsiders stay as they are, and the asset is shared. The unlisted field is 0 in the original but
// starts from its default 7 in the copy.
TEST_F(Storage, ACopyPointsIntoItselfAndTakesOnlyListedFields) {
    const auto outsider = spawn<Linked>("outsider");
    const auto original = spawn<Linked>("car");
    original->target = original->object().addChild("wheel", kUp);
    original->friends = {original, outsider};
    original->blob = makeAsset<Blob>();
    original->unlisted = 0;

    const auto copy = instantiate(original->object(), kForward, kNoRotation)->get<Linked>();
    EXPECT_EQ(copy->name(), "car(Clone)");
    EXPECT_EQ(copy->target, copy->object().child(0));
    EXPECT_EQ(copy->target->position(), kForward + kUp);
    EXPECT_THAT(copy->friends, testing::ElementsAre(copy, outsider));
    EXPECT_EQ(copy->blob, original->blob);
    EXPECT_EQ(copy->unlisted, 7);
    EXPECT_TRUE(copy->sawTargetAtCreation);
}

TEST_F(Storage, ABackgroundLoadReportsProgressAndReplacesAllThatIsNotKept) {
    bakeLevel();
    resources::mount(folder.path());
    const auto old = scene::create("old");
    const auto kept = scene::create("kept");
    kept->keepAcrossScenes();

    const auto load = scene::loadInBackground("level");
    runFrames(2);
    // Two of the four equally large parts should be in by now. Until the load is done the old
    // scene stays whole and no new object can be found.
    EXPECT_NEAR(load->progress, 0.5f, 0.01f);
    EXPECT_TRUE(old);
    EXPECT_FALSE(scene::find("part0"));
    runFrames(2);
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    const auto last = scene::find("part3")->get<Linked>();
    // The link between two separately stored roots has to survive loading, and so does each part's
    // own data.
    EXPECT_EQ(last->target, scene::find("part0"));
    EXPECT_EQ(last->blob->values.back(), 3);
    EXPECT_GT(last->object().id(), 0);
}

TEST_F(Storage, ABadFileIsNamed) {
    bakeLevel();
    const std::string good = *files::read(levelFile);
    std::string altered = good;
    // Flipping one bit keeps the length, so only a check of the contents can notice it.
    altered[altered.size() / 2] ^= 1;
    // The refusal comes from mounting, before any scene is loaded, and has to give both the file's
    // path and the reason.
    const auto expectRefusal = [&](const std::string& reason) {
        EXPECT_THAT(
            [&] { resources::mount(folder.path()); },
            testing::ThrowsMessage<DataError>(testing::HasSubstr(levelFile + ": the file " + reason)));
    };
    files::write(levelFile, altered);
    expectRefusal("has been altered");
    // Starts again from the good bytes, so that the missing last byte is the only thing wrong.
    files::write(levelFile, good.substr(0, good.size() - 1));
    expectRefusal("is truncated");
    files::remove(levelFile);
    expectRefusal("is missing");
}

}  // namespace
}  // namespace adeda

/*
 * Runs components through whole frames and checks the order, number and effect of the calls they
 * get. Witness turns its callbacks into words and hands them to note, which appends them to the
 * shared list or, while onAnyCall is set, passes them to that function instead. So a test either
 * reads the list afterwards or acts from inside a callback. The last test takes the second way to
 * change the scene at random in the middle of calls.
 */
#include "engine/base/random.h"
#include "engine/scene/loop.h"
#include "engine/scene/smoothing.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

using testing::ElementsAre;

// Outlives the test that sets it, so a function that captures a test's locals by reference has to
// be cleared before those locals go.
std::function<void(Component&, const std::string&)> onAnyCall;
std::vector<std::string> calls;

class Witness final : public Component {
public:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onMessage(Message& m) override { m.answer("say", this, &Witness::note); }

    // Never returns by itself; it notes once per resumption until the engine ends it.
    Routine tick() {
        for (;;) {
            note("routine");
            co_await waitFrame();
        }
    }
    // The text is taken by value because the coroutine frame then keeps its own copy. A reference
    // to the caller's temporary would dangle by the time the wait is over.
    Routine noteAfter(Wait (*wait)(float), std::string call) {
        co_await wait(1);
        note(call);
    }
    // Also the handler for "say", so a message's text is recorded just like a callback's name.
    void note(const std::string& call) {
        if (onAnyCall) return onAnyCall(*this, call);
        calls.push_back(name() + ' ' + call);
    }
};

using Lifecycle = EngineTest;

// The component on b is disabled before its parent becomes active, so it gets create and destroy
// but no enable, frame calls or disable. The routine is heard once before "first" and again
// between "frame" and "late", which is where waitFrame resumes.
TEST_F(Lifecycle, CallsComeInOrder) {
    const auto parent = scene::create("a");
    parent->setActive(false);
    const auto first = parent->add<Witness>();
    parent->addChild("b")->add<Witness>()->setEnabled(false);
    parent->setActive(true);
    first->startRoutine(first->tick());
    runtime.runFrame(0.02);
    destroyNow(parent);
    EXPECT_THAT(calls, ElementsAre("a create", "b create", "a enable", "a routine", "a first", "a step",
                                   "a frame", "a routine", "a late", "a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(first);
}

TEST_F(Lifecycle, ADeadHandleStaysDeadAndCostsOnlyTheRestOfTheCall) {
    const auto dead = scene::create("dead");
    destroyNow(dead);
    const auto witness = spawn<Witness>();  // takes over the freed slot
    int reached = 0;
    // Using the dead handle ends the "frame" call before the counter is reached, yet "late" still
    // arrives in the same frame. Hence one count and one logged error.
    onAnyCall = [&](Component&, const std::string& call) {
        if (call == "frame") dead->setName("used");
        reached += call == "frame" || call == "late" ? 1 : 0;
    };
    runFrames(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(log::errorCount(), 1);
    // The new object still has its default name, so the old handle did not rename whatever took
    // its slot.
    EXPECT_EQ(witness->name(), "object");
    onAnyCall = nullptr;
}

TEST_F(Lifecycle, TimedDestructionAndWaitsFollowTheirClocks) {
    const auto witness = spawn<Witness>();
    const auto doomed = scene::create("doomed");
    destroy(doomed, 1);
    witness->startRoutine(witness->noteAfter(waitSeconds, "game"));
    witness->startRoutine(witness->noteAfter(waitRealSeconds, "real"));
    // Two real seconds now advance the game clock by only 0.000002 s, so the real wait of 1 s ends
    // while the game wait and the timed destruction stay pending.
    time::setScale(1e-6f);
    runFor(2);
    EXPECT_TRUE(doomed);
    EXPECT_THAT(calls, testing::AllOf(testing::Contains("object real"),
                                      testing::Not(testing::Contains("object game"))));
    time::setScale(1);
    runFor(1.1);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(calls, testing::Contains("object game"));
}

TEST_F(Lifecycle, RoutinesEndWithDeactivationForGood) {
    const auto witness = spawn<Witness>();
    const RoutineHandle routine = witness->startRoutine(witness->tick());
    // Disabling the component leaves its routine running; only deactivating the object ends it,
    // and activating the object again does not bring it back.
    witness->setEnabled(false);
    EXPECT_TRUE(routine.running());
    witness->object().setActive(false);
    witness->object().setActive(true);
    EXPECT_FALSE(routine.running());
}

TEST_F(Lifecycle, MessagesNeedAHandlerOfTheirType) {
    const auto witness = spawn<Witness>();
    // The message starts at the child and is answered by the parent's component. The handler takes
    // a string, so the 5 sent next finds no receiver, and Optional keeps that from being logged.
    EXPECT_TRUE(witness->object().addChild("below")->sendUp("say", "hello"));
    EXPECT_FALSE(witness->object().send("say", 5, Receiver::Optional));
    EXPECT_EQ(log::errorCount(), 0);
    EXPECT_FALSE(witness->object().send("shout"));
    EXPECT_EQ(timesLogged("has no receiver"), 1);
    EXPECT_EQ(calls.back(), "object hello");
}

TEST_F(Lifecycle, ALongFrameCountsAsAThirdOfASecond) {
    spawn<Witness>();
    runtime.runFrame(5);
    // A third of a second at 50 steps a second is 16.7, so 16 whole steps run, while the real
    // clock still advances by the full 5 seconds.
    EXPECT_EQ(std::ranges::count(calls, "object step"), 16);
    EXPECT_DOUBLE_EQ(time::realNow(), 5);
}

TEST_F(Lifecycle, SmoothedObjectsAreDrawnBetweenStepsUnseenByTheGame) {
    const auto mover = spawn<Witness>();
    smoothing::add(mover->object());
    onAnyCall = [](Component& self, const std::string& call) {
        if (call == "step") self.object().translateLocal(kForward);
    };
    std::vector<float> drawn;
    loop::addSystem(loop::Stage::Draw, [&] { drawn.push_back(mover->object().position().z); });
    time::setScale(0.25f);
    runFrames(40);
    // Each step moves the object by one unit, so at 50 steps a second, a quarter of full speed and
    // 60 frames a second it should be drawn about 0.208 further on each frame. The first ten
    // frames are left out of the comparison.
    for (int frame = 10; frame < 40; ++frame)
        EXPECT_NEAR(drawn[frame] - drawn[frame - 1], 50 * 0.25 / 60, 1e-3);
    // Outside the drawing stage the position is that of the last step: 40 / 60 * 0.25 * 50 is
    // 8.33, so 8 whole steps.
    EXPECT_EQ(mover->object().position().z, 8);
}

// Worth most under the sanitizers, which ./check runs it with.
TEST_F(Lifecycle, AnyCallMayDoAnythingToAnything) {
    Random dice;
    int budget = 0;
    const auto anyObject = [&] {
        const auto all = scene::allObjects(Inactive::Include);
        return all.empty() ? scene::create("root") : dice.pick(all);
    };
    onAnyCall = [&](Component& self, const std::string& call) {
        // A component that is not running may still hear other calls, such as destroy, but no
        // frame or step.
        EXPECT_TRUE(self.isRunning() || (call != "frame" && call != "step"));
        // The budget bounds the chain of calls that set off further calls, which could otherwise
        // recurse without end.
        if (budget <= 0 || dice.chance(0.6f)) return;
        --budget;
        const Handle<SceneObject> other = anyObject();
        SceneObject& target = dice.chance(0.4f) ? self.object() : *other;
        switch (dice.range(0, 11)) {
            case 0: destroyNow(target); break;
            case 1: destroyNow(target.get<Witness>()); break;
            case 2: destroy(target); break;
            case 3: target.setActive(!target.activeSelf()); break;
            case 4: self.setEnabled(!self.enabled()); break;
            // Hanging an object below its own descendant would close a cycle, so in that case the
            // target becomes a root instead.
            case 5: target.setParent(other->isWithin(target) ? nullptr : other); break;
            // Trees of eight or more objects are not copied, as repeated copying into themselves
            // would make them grow too fast.
            case 6: instantiate(target.tree().size() < 8 ? &target : nullptr, other); break;
            case 7: target.sendDown("say", "hi", Receiver::Optional); break;
            case 8: self.startRoutine(static_cast<Witness&>(self).tick()); break;
            default: target.add<Witness>();
        }
    };
    for (int frame = 0; frame < 1500; ++frame) {
        while (scene::objectCount() > 60) destroyNow(anyObject());
        budget = 30;
        spawn<Witness>();
        runFrames(1);
    }
    onAnyCall = nullptr;
    EXPECT_EQ(log::errorCount(), 0);
}

}  // namespace
}  // namespace adeda

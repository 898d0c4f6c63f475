/*
 * Checks the effects that vehicles leave behind: skid marks through the mesh they build, puffs
 * through their size and lifetime, and the wheel and boost trails through which parts are switched
 * on and in what colour. Skid marks and puffs need no vehicle here. The trails follow a
 * controller's boost level and, for the wheels, its drift and ground contact; the cases set these
 * and then let frames pass or call onPhysicsStep themselves. Puffs take their settings from a
 * template, so a case changes that before it makes one.
 */
#include "core/frame_ticker.h"
#include "core/pool_manager.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "engine/scene/resources.h"
#include "tests/support/driving_test.h"
#include "vehicles/effects/boost_trail.h"
#include "vehicles/effects/puff.h"
#include "vehicles/effects/skidmarks.h"
#include "vehicles/effects/wheel_trail.h"

namespace adeda {
namespace {

class SkidMarks : public EngineTest {
protected:
    /// One strip along +Z, a section to the metre.
    const Mesh& lay(int sections) {
        // Each call passes on the index it got last time, which is what joins the sections, and
        // laid runs on so that a later call continues the strip.
        for (int i = 0; i < sections; ++i, ++laid)
            last = marks->AddSkidMark({0, 0, laid}, kUp, 3, 0.4f, last);
        runFrames(1);
        return *renderer->sharedMesh;
    }

    Handle<MeshRenderer> renderer = spawn<MeshRenderer>();
    Handle<Skidmarks> marks = renderer->object().add<Skidmarks>();
    int last = Skidmarks::kNewStrip;
    int laid = 0;
};

TEST_F(SkidMarks, AStripShowsFromItsSecondSectionFacingUp) {
    // A negative third argument is refused with -1 and uses up no section: the three laid next
    // still end at index 2.
    EXPECT_EQ(marks->AddSkidMark(kZero, kUp, -0.1f, 1, -1), -1);
    Mesh mesh = lay(3);
    EXPECT_EQ(last, 2);
    // A width of 0.4 gives 0.2 to each side, and the strip floats 0.02 above the ground. It begins
    // at z 1, the second section, as the first only marks where the strip starts.
    EXPECT_EQ(mesh.bounds().min, Vec3(-0.2f, 0.02f, 1));
    EXPECT_EQ(mesh.bounds().max, Vec3(0.2f, 0.02f, 2));
    const auto corner = [&mesh](int index) { return mesh.vertices()[mesh.triangles()[index]]; };
    EXPECT_GT(cross(corner(7) - corner(6), corner(8) - corner(6)).y, 0);
}

TEST_F(SkidMarks, TheOlderHalfOfTheRingFadesOut) {
    const Mesh& mesh = lay(300);
    std::map<int, int> alphaFrom;
    for (int i = 0; i < mesh.vertexCount(); i += 4)
        alphaFrom[roundToInt(mesh.vertices()[i].z)] = mesh.colors()[i].a;
    // Of the sections at 0 to 299, those before 45 are gone. Opacity climbs by about two a
    // section, from 128 at 108 to the full 255 at 172, 64 sections later.
    EXPECT_EQ(alphaFrom.begin()->first, 45);
    EXPECT_EQ(alphaFrom[108], 128);
    EXPECT_EQ(alphaFrom[172], 255);
}

class Puffs : public EngineTest {
protected:
    Puffs() {
        original = resources::createTemplate("puff_source")->add<Puff>();
        spawn<PoolManager>();
    }
    Handle<Puff> make() {
        runFrames(1);
        Puff::makePuff({1, 2, 3}, false);
        // Finds the puff just made. The template does not turn up in this search, or the cases
        // could not end by finding none.
        return scene::findComponent<Puff>();
    }

    Handle<Puff> original;
};

TEST_F(Puffs, RiseRingAndGoBackToThePoolAfter69Frames) {
    // The target is in hundredths, so 100 means a scale of 1. It is reached after 23 frames and
    // overshot at 28; the puff is still there after 23 + 5 + 41 = 69 frames and gone on the next.
    original->m_targetScale = 100;
    original->m_rough = false;
    const Handle<Puff> puff = make();
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->object().position(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(puff->object().localScale().x, 0.01f);
    runFrames(23);
    EXPECT_NEAR(puff->object().localScale().x, 1, 1e-4f);
    runFrames(5);
    EXPECT_GT(puff->object().localScale().x, 1.1f) << "a smooth puff overshoots";
    runFrames(41);
    EXPECT_TRUE(puff);
    runFrames(1);
    EXPECT_FALSE(scene::findComponent<Puff>());
}

TEST_F(Puffs, StandWhileTheWorldStands) {
    original->m_targetScale = 100;
    time::setScale(FrameTicker::kPausedScale);
    const Handle<Puff> paused = make();
    runFrames(200);
    const bool stood = paused && paused->object().localScale().x == 0.01f;
    time::setScale(1);  // before anything can fail, as the scale outlives the case
    ASSERT_TRUE(stood) << "swelled or gone in a frozen picture";
    runFrames(70);
    EXPECT_FALSE(scene::findComponent<Puff>()) << "its usual 69 frames once the world runs";
}

TEST_F(Puffs, OneThatDoesNotScaleLivesOutItsTime) {
    original->m_doesScale = false;
    // Without scaling the lifetime is m_puffTime in seconds instead of 69 frames: the puff is
    // there at 1.9 and gone at 2.1, and it keeps its starting size of 0.01.
    original->m_puffTime = 2;
    const Handle<Puff> puff = make();
    runFor(1.9);
    ASSERT_TRUE(puff);
    EXPECT_FLOAT_EQ(puff->object().localScale().x, 0.01f);
    runFor(0.2);
    EXPECT_FALSE(scene::findComponent<Puff>());

    Puff::makePuffWide(kZero, kUp);
    EXPECT_FALSE(scene::findComponent<Puff>()) << "no such template";
}

class Trails : public DrivingTest {
protected:
    template <class Part>
    static Handle<Part> part(Handle<SceneObject> trail, const char* name) {
        return trail->addChild(name)->add<Part>();
    }
    void boostTo(int level) const { boostTo(*car, level); }
    static void boostTo(Motorcycle_Controller& vehicle, int level) {
        vehicle.setBoostFuel(1);
        // A press can be refused, so the tries are limited and a level not reached fails the
        // assertion below instead of looping for ever. The tank is filled first because a press on
        // too little fuel does nothing.
        for (int press = 0; press < 3 && vehicle.boostLevel < level; ++press)
            vehicle.useNos(false, false, false, false, false);
        ASSERT_EQ(vehicle.boostLevel, level);
    }
    /// Its parts as the catalogue's copies have them: the flames of every copy share their materials.
    static Handle<BoostTrail> boostTrail(Handle<Motorcycle_Controller> vehicle) {
        static const Ref<Material> flame = Material::make("Unlit/Additive");
        const Handle<BoostTrail> trail = scene::create("boost_trail")->add<BoostTrail>();
        trail->innerRender = part<TrailRenderer>(trail->object(), "inner");
        trail->midRender = part<TrailRenderer>(trail->object(), "mid");
        trail->outerRender = part<TrailRenderer>(trail->object(), "outer");
        trail->innerRender->sharedMaterial = trail->outerRender->sharedMaterial = flame;
        trail->particles = part<ParticleSystem>(trail->object(), "particles");
        trail->innerFlare = part<LensFlare>(trail->object(), "flare");
        trail->init(vehicle, vehicle->object().addChild("trailLeft", {0.3f, 0.5f, -2}));
        return trail;
    }
};

TEST_F(Trails, WheelTrailsShowOnADriftOnBoostOrAHardBoostWithEveryWheelDown) {
    const Handle<WheelTrail> trail = scene::create("wheel_trail")->add<WheelTrail>();
    const Handle<TrailRenderer> streak = trail->object().add<TrailRenderer>();
    const Handle<ParticleSystem> sparks = trail->object().add<ParticleSystem>();
    trail->init(car, car->object().addChild("wheel", {1, 0.3f, 1}));
    // The trail sits 0.4 below the wheel's own place: a height of 0.3 becomes -0.1.
    EXPECT_THAT(trail->object().localPosition(), IsNear(Vec3(1, -0.1f, 1), 1e-5f)) << "beside the wheel";
    EXPECT_EQ(trail->object().parent(), Handle<SceneObject>(car->object())) << "not under it";

    struct Case {
        bool drifting;
        int boostLevel;
        bool allDown;
        bool shown;
    };
    // With every wheel down, a drift needs a boost of at least 1 and driving straight needs level
    // 3. The row {true, 3, false} shows that a lifted wheel overrules both, and {true, 0, true}
    // that a drift alone is not enough.
    constexpr Case kCases[] = {{true, 1, true, true},  {false, 1, true, false}, {false, 2, true, false},
                               {false, 3, true, true}, {true, 3, false, false}, {true, 0, true, false}};
    for (const Case& c : kCases) {
        car->drifting = c.drifting;
        car->boostLevel = c.boostLevel;
        setWheelsDown(c.allDown);
        // Called directly, with no frame between, so the car's own update cannot replace the
        // values just set.
        trail->onPhysicsStep();
        EXPECT_EQ(streak->enabled(), c.shown) << c.drifting << c.boostLevel << c.allDown;
        EXPECT_EQ(sparks->emitting, c.shown) << c.drifting << c.boostLevel << c.allDown;
    }
}

TEST_F(Trails, BoostTrailsBurnInnerOnABoostAndOuterOnADoubleOneAndStartBlueAgain) {
    const Handle<BoostTrail> trail = boostTrail(car);
    runFrames(1);
    const auto burning = [&] {
        return std::array{trail->innerRender->enabled(), trail->midRender->enabled(),
                          trail->outerRender->enabled(), trail->particles->emitting,
                          trail->innerFlare->enabled()};
    };

    boostTo(2);
    runFor(0.1);
    EXPECT_EQ(burning(), (std::array{true, true, false, false, true}));
    const float warmedUp = trail->boostTimerInner;
    boostTo(3);
    runFor(0.1);
    EXPECT_EQ(burning(), (std::array{true, true, true, true, true}));
    // Going from level 2 to 3 keeps the timer running, whereas a flame that went out and is lit
    // again starts it afresh.
    EXPECT_GT(trail->boostTimerInner, warmedUp);

    car->useBrake(false);
    runFor(0.05);
    EXPECT_EQ(burning(), (std::array{false, false, false, false, false}));
    boostTo(2);
    runFor(0.05);
    EXPECT_LT(trail->boostTimerInner, warmedUp) << "blue again";

    car->isAI = true;
    trail->onPhysicsStep();
    EXPECT_EQ(burning(), (std::array{true, true, false, false, false}))
        << "no glare from a computer's exhaust";
}

TEST_F(Trails, EachVehiclesFlameTurnsFromBlueToYellowOnItsOwnTimer) {
    const Handle<Motorcycle_Controller> rival = makeVehicle("rival", {620, 0, 600});
    const Handle<BoostTrail> ours = boostTrail(car);
    const Handle<BoostTrail> theirs = boostTrail(rival);
    runFrames(1);
    // As drawn: the ribbon's colour times its material's.
    const auto drawn = [](Handle<TrailRenderer> flame) {
        // Both vehicles' flames share one material, so a tint put on it would colour them alike.
        // The difference has to come from each ribbon's startColor.
        const Color tint = flame->sharedMaterial->color;
        return Color{flame->startColor.r * tint.r, flame->startColor.g * tint.g, flame->startColor.b * tint.b,
                     flame->startColor.a * tint.a};
    };

    boostTo(3);
    runFor(0.6);
    boostTo(*rival, 3);
    runFor(0.05);
    ASSERT_GT(ours->boostTimerInner, 0.6f);
    ASSERT_LT(theirs->boostTimerInner, 0.1f);
    EXPECT_GT(drawn(ours->innerRender).r, 0.5f) << "ours has long turned yellow";
    EXPECT_LT(drawn(theirs->innerRender).r, 0.1f) << "theirs has just lit";
    EXPECT_GT(drawn(theirs->innerRender).b, 0.9f);
    EXPECT_GT(drawn(ours->outerRender).b, drawn(theirs->outerRender).b) << "the outer one goes the other way";
    EXPECT_FLOAT_EQ(drawn(ours->innerRender).a, 1) << "the fade along the flame stays";
}

}  // namespace
}  // namespace adeda

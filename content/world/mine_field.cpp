/*
 * Builds the mine field on a site and, apart from it, the template of a single mine. addMineField
 * makes the sand first, because the gates, lines and markers are its children; local z then runs
 * from -half.y at the start to half.y at the far end. The start has a gate and a trigger line, the
 * goal a ramp, a line, a gate and a coin. addRules gives MineField its marker points, its numbers
 * and a Mine component parked 30 m down. The site's rotation is not used, so the field lies along
 * the world's axes.
 */
#include "world/set_pieces/mine_field.h"

#include "content/recipe.h"
#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "world/pads/c_network_coin.h"
#include "world/set_pieces/mine.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kSandHeight = 0.05f;
constexpr float kSafeStrip = 16;  // m without mines, after the start and before the ramp
constexpr float kGateWidth = 26;
constexpr Vec3 kRamp{20, 1.5f, 11};
constexpr float kRunOut = 26;  // m from the ramp's middle to the field's end

Shape sandWithCraters(Vec2 size) {
    Shape sand;
    // Fits whole tiles of about 10 m: a side of 96 m gives 10 tiles of 9.6 m. A side must be
    // longer than 5 m, or it rounds to no tiles and the division is by zero.
    const Vec2 cell = size / glm::round(size / 10.0f);
    for (float x = cell.x / 2 - size.x / 2; x < size.x / 2; x += cell.x) {
        for (float z = cell.y / 2 - size.y / 2; z < size.y / 2; z += cell.y)
            sand += tile(cell.x, cell.y).at(x, 0, z);
    }
    sand = sand.paintedBy([](const Corner& corner) {
        // Rounding gives the corners of neighbouring tiles the same tint despite small float
        // differences. The craters are added after this step and so keep their own colours.
        return lerp(kSand, kTerracotta, 0.45f * noiseAt(glm::round(corner.position)));
    });

    const Color earth = lerp(kSand, kMud, 0.5f);
    const Shape crater = lathe({{2.6f, 0}, {1.9f, 0.22f}, {1.3f, 0.04f}}, 9).flat().painted(earth) +
                         disc(1.4f, 9).at(0, 0.05f, 0).painted(darker(kMud, 0.4f));
    // The fixed seed repeats the same craters on each run.
    Random random(3);
    for (int i = 0; i < 36; ++i) {
        const Vec2 place = Vec2{random.range(-0.45f, 0.45f), random.range(-0.42f, 0.25f)} * size;
        sand += crater.scaled(random.range(0.6f, 1.3f)).at(atHeight(place, 0));
    }
    return sand.at(0, kSandHeight, 0);
}

Shape warningSign() {
    const Outline triangle{{-1, 0}, {0, 1.7f}, {1, 0}};
    Shape sign =
        extrusion(triangle, 0.08f).painted(kRed) + extrusion(inset(triangle, 0.17f), 0.12f).painted(kYellow);
    sign += lettering("!", 0.75f).painted(kInk).at(0, 0.68f, -0.08f).ringed(2);
    return sign.at(0, 1.7f, 0) + cylinder(0.06f, 1.7f, 5).standing().painted(kSteel);
}

Handle<SceneObject> addGate(Handle<SceneObject> field, const std::string& title, Color color, float z) {
    constexpr float kHeight = 9;
    Shape leg = box(0.9f, kHeight, 0.9f).standing().painted(palette::kWhite);
    // Bands of 1 m start at 0, 2, 4 and 6 m, so the top 2 m of the leg stay white behind the
    // board.
    for (float y = 0; y < kHeight - 2; y += 2) leg = leg.banded(Axis::y, y, y + 1, color);
    const Shape board =
        signBoard(title, {kGateWidth + 1.6f, 3}, color, palette::kWhite).scaled(1, 1, 3).at(0, kHeight, 0);
    const Handle<SceneObject> gate = addShape(field, title, leg.at(kGateWidth / 2, 0, 0).paired() + board,
                                              materials::matte(), kForward * z);
    for (const float x : {-kGateWidth / 2, kGateWidth / 2})
        addBox(gate, {x, kHeight / 2, 0}, {0.9f, kHeight, 0.9f});
    return gate;
}

// Tall, as a mine may throw the player over the line.
void addLine(Handle<SceneObject> field, bool isStart, float z, float width) {
    const Handle<SceneObject> line =
        field->addChild(isStart ? "mine field start" : "mine field goal", kForward * z);
    line->setLayer(layers::kTriggers);
    addTriggerBox(line, kUp * 15.0f, {width, 30, 1});
    line->add<MinefieldStartEnd>()->isStart = isStart;
}

void addGoal(Handle<SceneObject> field, float z) {
    const Shape slope = wedge(kRamp.x, kRamp.y, kRamp.z).standing();
    Shape ramp = slope.painted(kGreen);
    for (const float stripe : {-3.0f, 0.0f, 3.0f})
        ramp = ramp.banded(Axis::z, stripe, stripe + 1.2f, palette::kWhite);
    const Handle<SceneObject> object = addShape(field, "goal ramp", ramp, materials::matte(), kForward * z);
    object->add<MeshCollider>()->setMesh(slope.mesh("goal ramp collider"));
    addLine(field, false, z + kRamp.z / 2, kGateWidth);
    const Handle<SceneObject> gate = addGate(field, "GOAL", kGreen, z + kRamp.z / 2);

    // A bobbing object must be a root.
    const Shape coin = cylinder(1.8f, 0.3f, 16).turned(90, 0, 0).painted(kGold) +
                       extrusion(star({0, 0}, 1.3f, 0.55f), 0.45f).painted(kYellow);
    // A root needs a world position, hence gate->position(). The coin's lower rim is at 12.4 - 1.8
    // = 10.6 m, just above the board's top at 10.5 m.
    addShape({}, "goal coin", coin, materials::glossy(), gate->position() + kUp * 12.4f)
        ->add<CNetworkCoin>()
        ->m_spins = true;
}

void addRules(Handle<SceneObject> field, Vec2 half, float rampFoot) {
    // Blasts throw towards here: onwards and low at first, then higher and higher, and at the last back.
    const Handle<MineField> rules =
        field->addChild("mine field rules", kForward * (half.y / 5))->add<MineField>();
    rules->leftPoint = field->addChild("left", kRight * (2 - half.x));
    rules->rightPoint = field->addChild("right", kRight * (half.x - 2));
    // With half.y = 100 this is z = -84. The ramp's foot is then at 68.5 and the front point at
    // 52.5, so both ends keep their 16 m.
    rules->backPoint = field->addChild("back", kForward * (kSafeStrip - half.y));
    rules->frontPoint = field->addChild("front", {0, kSandHeight, rampFoot - kSafeStrip});
    rules->source_object = field->addChild("spare mines", kUp * -30.0f)->add<Mine>();
    rules->numMines = 120;
    rules->minDistance = 8;
}

}  // namespace

void addMineField(const Site& site) {
    const Vec2 half = site.area.size / 2.0f;
    const Handle<SceneObject> field =
        addShape({}, site.name, sandWithCraters(site.area.size), materials::matte(), site.area.centre);
    field->get<MeshRenderer>()->castShadows = false;
    addShape(field, "warnings", warningSign().at(22, 0, -half.y).repeated(3, {13, 0, 0}).paired());
    for (const float x : {-half.x, half.x}) addSheetFence(field, {x, 0, -half.y}, {x, 0, half.y});

    addGate(field, "MINE FIELD", kRed, -half.y);
    // The start line spans the whole field, so passing beside the gate counts too; the goal line
    // is only as wide as its gate.
    addLine(field, true, -half.y, site.area.size.x);
    addGoal(field, half.y - kRunOut);
    addRules(field, half, half.y - kRunOut - kRamp.z / 2);
}

ADEDA_RECIPE(mine) {
    Shape shell =
        dome(0.6f).scaled(1, 0.7f, 1).painted(kCharcoal) + sphere(0.14f, 6).at(0, 0.45f, 0).painted(kLampRed);
    // The horn is moved up before it is turned, so it swings round the shell's origin to about
    // 0.51 m out and 0.36 m up; ringed(6) then copies it round the shell.
    shell += cone(0.08f, 0.35f, 5).at(0, 0.62f, 0).turned(55, 0, 0).ringed(6).painted(kSteel);
    shell += polygon(star({0, 0}, 2.2f, 1.2f, 9))
                 .turned(90, 0, 0)
                 .at(0, 0.06f, 0)
                 .painted(kInk);  // the scorch mark

    const Handle<SceneObject> mine = addShape({}, "mine_source", shell);
    // Only the renderer is switched off; the trigger box and the Mine component stay enabled.
    mine->get<MeshRenderer>()->setEnabled(false);
    mine->setLayer(layers::kTriggers);
    addTriggerBox(mine, kUp * 0.7f, {0.8f, 1.4f, 0.8f});
    mine->add<Mine>();
    saveTemplate(mine);
}

}  // namespace adeda::content

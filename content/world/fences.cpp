// Fences and young trees that fall over, and sheet fences that dent.
#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "world/deform/fence_damage.h"
#include "world/fence_collider.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kPanelLength = 4;
constexpr float kPanelHeight = 1.15f;
// Panels of 4 m at these middles meet end to end in pairs, from 1.6 to 9.6 on either side, which
// leaves a gate 3.2 m wide.
constexpr float kPanelPlaces[] = {-7.6f, -3.6f, 3.6f, 7.6f};  // across a garden's front, round its gate
constexpr float kClearance = 0.06f;  // colliders keep off the ground and each other, so that they sleep

constexpr float kSaplingSpacing = 13;

constexpr float kSheetLength = 8;
constexpr float kSheetHeight = 2.1f;

Shape picketPanel(Color paint) {
    const Outline picket{{-0.11f, 0}, {0.11f, 0}, {0.11f, 0.98f}, {0, kPanelHeight}, {-0.11f, 0.98f}};
    Shape panel = polygon(picket).doubleSided().row(10, {0.37f, 0, 0}).at(0, 0, 0.05f).painted(paint);
    panel +=
        box(kPanelLength, 0.1f, 0.07f).at(0, 0.3f, 0).repeated(2, {0, 0.5f, 0}).painted(darker(paint, 0.15f));
    // Posts reach 0.15 below the ground, so that no gap shows under them where it is uneven.
    panel += box(0.15f, 1.4f, 0.15f).at(kPanelLength / 2 - 0.08f, 0.55f, 0).paired().painted(paint);
    return panel.shaded();
}

Shape railPanel() {
    Shape panel =
        box(kPanelLength, 0.16f, 0.06f).at(0, 0.35f, 0.09f).repeated(3, {0, 0.32f, 0}).painted(kWood);
    panel += box(0.16f, 1.35f, 0.14f).at(0, 0.52f, 0).row(3, {kPanelLength / 2 - 0.08f, 0, 0}).painted(kBark);
    return panel.mottled(0.05f).shaded();
}

Shape leafySapling(Color leaves, unsigned seed) {
    // The trunk starts below the ground for the same reason as the fence posts, and ends at 2.6,
    // inside the crown, whose underside is at about 1.8.
    Shape tree = taperedRod({0, -0.3f, 0}, {0.1f, 2.6f, 0}, 0.2f, 0.11f, 5).painted(kBark);
    tree += boulder(1.5f, seed)
                .scaled(1, 1.15f, 1)
                .at(0.1f, 3.5f, 0)
                .graded(darker(leaves), lighter(leaves, 0.2f));
    return tree;
}

Shape firSapling() {
    Shape tree = taperedRod({0, -0.3f, 0}, {0, 1.4f, 0}, 0.2f, 0.15f, 5).painted(kBark);
    // Each tier is narrower and 1 m higher than the last. As a tier is 1.9 tall, it overlaps the
    // next by 0.9 and hides the trunk's end at 1.4.
    for (int tier = 0; tier < 3; ++tier) {
        const Shape boughs = cone(1.5f - 0.38f * tier, 1.9f, 7).flat().standing().turned(0, 25.0f * tier, 0);
        tree += boughs.at(0, 1.1f + 1.0f * tier, 0).graded(kPine, lighter(kPine, 0.2f));
    }
    return tree;
}

// The object's origin is on the ground at the middle of its foot. The FenceCollider is returned so
// that the caller can still tilt the object or mark it as a tree.
Handle<FenceCollider> addKnockOver(Handle<SceneObject> parent, const char* name, const Ref<Mesh>& mesh,
                                   Pose pose, Vec3 size, float mass) {
    const Handle<SceneObject> object =
        addMesh(parent, name, mesh, materials::matte(), pose.position, pose.rotation());
    object->setLayer(layers::kProps);
    // Lifts the box so that its underside is kClearance above the origin: for a panel 1.15 high,
    // the middle is at 0.635 and the bottom at 0.06.
    addBox(object, kUp * (size.y / 2 + kClearance), size);
    const Handle<Rigidbody> body = object->add<Rigidbody>();
    body->setMass(mass);
    body->setKinematic(true);  // until the grid shows it
    body->setInterpolated(false);
    body->angularDrag = 0.4f;
    return object->add<FenceCollider>();
}

Shape corrugatedSheet() {
    constexpr int kFolds = 16;
    constexpr int kRows = 3;
    // Neighbouring faces take their corners from the same formula, so they meet exactly. Folds are
    // 0.5 m wide and swing between -0.06 and 0.06 in depth.
    const auto point = [](int fold, int row) {
        return Vec3{kSheetLength * (float(fold) / kFolds - 0.5f), kSheetHeight * row / kRows,
                    fold % 2 * 0.12f - 0.06f};
    };
    Shape sheet;
    for (int fold = 0; fold < kFolds; ++fold) {
        for (int row = 0; row < kRows; ++row) {
            // The lower two rows alternate between two shades of teal from fold to fold. The top
            // row changes colour every second fold: 0 and 1 are coral, 2 and 3 white, and so on.
            const Color paint = row + 1 < kRows ? lighter(kTeal, 0.1f + 0.25f * (fold % 2))
                                : fold / 2 % 2  ? palette::kWhite
                                                : kCoral;
            sheet.addFace(
                {point(fold, row), point(fold, row + 1), point(fold + 1, row + 1), point(fold + 1, row)},
                paint);
        }
    }
    const Shape post = box(0.2f, kSheetHeight + 0.2f, 0.26f).standing().at(kSheetLength / 2 - 0.1f, 0, 0);
    return sheet.doubleSided() + post.paired().painted(kSteel);
}

}  // namespace

void addGardenFences(const CityPlan& plan, Handle<SceneObject> parent) {
    const Ref<Mesh> styles[] = {picketPanel(palette::kWhite).mesh("white fence"),
                                railPanel().mesh("rail fence"), picketPanel(kPowder).mesh("blue fence")};
    // A fixed seed gives the same fences on each build, as long as the gardens come in the same
    // order.
    Random random(5);
    for (const Site& garden : plan.sitesOf(SiteKind::garden)) {
        // The remainder keeps the index within the three styles; a draw of 3 comes round to white
        // again, which makes white likelier.
        const Ref<Mesh>& style = styles[random.range(0, 4) % 3];
        const auto onFront = [&](float x) {
            return plan.onGround(onMap(garden.area.at(x, garden.area.size.y / 2 - 0.4f)));
        };
        for (const float middle : kPanelPlaces) {
            const Vec3 left = onFront(middle - kPanelLength / 2);
            const Vec3 right = onFront(middle + kPanelLength / 2);
            // The panel sits midway between the ground heights at its two ends. The pose only
            // turns it to face forward; the slope is added below.
            const Pose pose{(left + right) / 2.0f, garden.area.forward()};
            // The box is 0.24 shorter than the panel, so that neighbours, whose middles are 4 m
            // apart, do not touch and wake each other.
            const Vec3 size{kPanelLength - 4 * kClearance, kPanelHeight, 0.25f};
            const Handle<FenceCollider> panel = addKnockOver(parent, "fence", style, pose, size, 14);
            // Rolls the panel to follow the ground: a right end 0.4 higher than the left gives
            // atan2(0.4, 4), about 5.7 degrees.
            panel->object().rotateLocal({0, 0, std::atan2(right.y - left.y, kPanelLength) * kRadToDeg});
        }
    }
}

void addSaplings(const CityPlan& plan, Handle<SceneObject> parent) {
    const std::vector<Ref<Mesh>> kinds{
        leafySapling(kLeaf, 1).mesh("sapling"), leafySapling(kLime, 2).mesh("lime sapling"),
        leafySapling(kPink, 3).mesh("cherry sapling"), firSapling().mesh("fir sapling")};
    // Each tree draws its place, then its turn, then its kind. Changing that order, or adding a
    // draw, changes all the trees that follow.
    Random random(11);
    for (const Site& grove : plan.sitesOf(SiteKind::grove)) {
        // Keeps the grid half a spacing inside the edge: a side of 52 gives places at -19.5, -6.5,
        // 6.5 and 19.5. A grove narrower than 13 m gets no trees, as half is then negative and the
        // loop does not run.
        const Vec2 half = (grove.area.size - kSaplingSpacing) / 2.0f;
        for (float x = -half.x; x <= half.x; x += kSaplingSpacing) {
            for (float z = -half.y; z <= half.y; z += kSaplingSpacing) {
                // A shift of up to 4 m hides the grid, yet leaves trees at least 13 - 8 = 5 m
                // apart and inside the grove.
                const Vec2 place = onMap(grove.area.at(x, z)) + random.insideUnitCircle() * 4.0f;
                const Pose pose{plan.onGround(place), fromEuler(0, random.range(0.0f, 360.0f), 0) * kForward};
                // The box fits the trunk, not the crown, so a vehicle can pass under the leaves.
                addKnockOver(parent, "sapling", random.pick(kinds), pose, {0.7f, 4, 0.7f}, 45)->isTree = true;
            }
        }
    }
}

void addSheetFence(Handle<SceneObject> parent, Vec3 from, Vec3 to) {
    static const Ref<Mesh> mesh = corrugatedSheet().mesh("sheet fence");
    // Only whole sheets are set: 30 m takes three, and a stretch shorter than 8 m gets none.
    const int sheets = int(distance(from, to) / kSheetLength);
    const Vec3 along = normalized(to - from);
    for (int i = 0; i < sheets; ++i) {
        // The row is centred between the two ends, so what is left over is split evenly. Three
        // sheets stand at -8, 0 and 8 from the middle.
        const Vec3 place = (from + to) / 2.0f + along * (kSheetLength * (i + 0.5f - sheets / 2.0f));
        // The cross product with kUp is level, so sheets stand upright and a fence between ends of
        // different heights climbs in steps.
        const Handle<SceneObject> sheet =
            addMesh(parent, "sheet fence", mesh, materials::matte(), place, lookRotation(cross(along, kUp)));
        sheet->get<MeshRenderer>()->drawDistance = 180;
        // The box is deeper than the folds and the posts. No rigidbody is added, so a sheet stays
        // where it is and dents instead of falling over.
        addBox(sheet, kUp * (kSheetHeight / 2), {kSheetLength, kSheetHeight, 0.3f})->friction = 0.2f;

        const Handle<FenceDamage> damage = sheet->add<FenceDamage>();
        damage->DeformMeshes = {sheet->get<MeshRenderer>()};
        damage->minForce = 3;
        damage->multiplier = 0.4f;
        damage->deformRadius = 2.2f;
        damage->deformNoise = 0;  // would tear the folds apart
        damage->maxDeform = 0.8f;
    }
}

}  // namespace adeda::content

// What flings the player about: flippers, portals, and the edge of the world.
#include "content/effects/effects.h"
#include "content/sound/sounds.h"
#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "world/pads/c_flipper.h"
#include "world/pads/c_portal.h"
#include "world/pads/side_portal.h"
#include "world/scenery/rotate_me.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kFlipperRadius = 3;
constexpr float kFlipperElevation = 42;  // degrees
// Without drag and on level ground the range is 28² · sin 84° / 9.81, about 79 m, and the peak (28
// · sin 42°)² / 19.62, about 18 m. A new speed or elevation moves the landing spot.
constexpr float kFlipperSpeed = 28;      // m/s: 80 m far and 18 m high

constexpr float kPortalRadius = 4.6f;
constexpr Vec3 kPortalCentre{0, 3, 0};  // the ring's foot is under the paving

Handle<AudioSource> addSound(Handle<SceneObject> object, Sound sound) {
    const Handle<AudioSource> source = object->add<AudioSource>();
    source->clip = soundClip(sound);
    return source;
}

Shape flipperBase() {
    const auto everyOther = [](Vec3 centre, Vec3) {
        // Numbers 24 sectors of 15° and picks the even ones. The angle alone runs from -12 to 12;
        // adding 24 keeps it positive, because int() cuts towards zero and would join the two
        // sectors beside 0. An angle of 20° gives 25.3, so 25, which is odd and stays dark.
        return int(std::atan2(centre.x, centre.z) / kPi * 12 + 24) % 2 == 0;
    };
    Shape base =
        frustum(kFlipperRadius + 0.9f, kFlipperRadius + 0.1f, 0.1f, 24).standing().flat().painted(kInk);
    base = base.paintedWhere(everyOther, kYellow) +
           disc(kFlipperRadius + 0.1f, 24).at(0, 0.12f, 0).painted(kInk);

    Shape mast = cylinder(0.12f, 4.4f, 6).standing().painted(kCream);
    mast += signBoard("FLIP", {2.6f, 1.2f}, kRed, palette::kWhite).at(0, 4.6f, 0);
    return base + mast.at(kFlipperRadius + 2.2f, 0, 0) + mast.at(-kFlipperRadius - 2.2f, 0, 0);
}

/// The plate lies on the ground; its spring shows when it shoots out along `way`.
Shape flipperPlate(Vec3 way) {
    Shape plate = cylinder(kFlipperRadius - 0.1f, 0.16f, 24).standing().painted(kRed);
    const Outline arrow{{0, 2.3f},   {1.8f, 0.2f},  {0.7f, 0.2f}, {0.7f, -2},
                        {-0.7f, -2}, {-0.7f, 0.2f}, {-1.8f, 0.2f}};
    plate += slab(arrow, 0.19f).painted(palette::kWhite);
    // Six level rings trail the plate against `way`, from 0.36 m to 2.16 m behind it, so they are
    // below the ground while the plate is at rest.
    for (int coil = 1; coil <= 6; ++coil)
        plate += torus(1, 0.1f, 12, 4).painted(kChrome).at(way * (-0.36f * coil));
    return plate;
}

Shape portalRing(Color color) {
    Shape ring = torus(kPortalRadius, 0.5f, 28, 6).painted(kCharcoal);
    ring += bevelBox(1.5f, 1.3f, 0.9f, 0.18f).painted(color).at(kPortalRadius, 0, 0).ringed(10);
    return ring.turned(90, 0, 0).at(kPortalCentre);
}

Shape portalSwirl(Color color) {
    Shape swirl =
        polygon(circle({0, 0}, kPortalRadius - 0.3f, 28)).painted(darker(color, 0.35f).withAlpha(0.8f));
    const auto along = [](float share, float lead) {
        const float angle = share * 2.6f + lead;
        return Vec3{std::cos(angle), std::sin(angle), 0} * (share * (kPortalRadius - 0.3f)) -
               kForward * 0.03f;
    };
    Shape arm;
    // Float steps of 0.1 may not add up to exactly 1, so the limit is 0.99: the tenth face starts
    // near 0.9 and ends at the rim, and no eleventh follows. The first face shrinks to a triangle,
    // as share 0 puts both inner corners at the centre.
    for (float share = 0; share < 0.99f; share += 0.1f) {
        const Color tint = lerp(kLampWhite, color, share).withAlpha(0.9f);
        arm.addFace({along(share, 0), along(share, 0.5f), along(share + 0.1f, 0.5f), along(share + 0.1f, 0)},
                    tint);
    }
    swirl += arm.ringed(5, Axis::z);
    return swirl + swirl.mirrored(Axis::z);
}

// Shared by both ends, with the position relative to the frame. Only the entry is then given a
// trigger box, by addPortals, which makes the passage one-way.
Handle<CPortal> addPortalEnd(Handle<SceneObject> frame, const std::string& name, Vec3 position) {
    const Handle<SceneObject> end = frame->addChild(name, position);
    end->setLayer(layers::kTriggers);
    const Handle<CPortal> portal = end->add<CPortal>();
    portal->isZombie = true;  // or it would never re-arm
    return portal;
}

Handle<CPortal> addPortalExit(const Site& site, Color color) {
    Shape mark = torus(3.4f, 0.3f, 24, 4).scaled(1, 0.25f, 1) + torus(2, 0.2f, 20, 4).scaled(1, 0.3f, 1);
    const Handle<SceneObject> frame = addShape({}, site.name + " exit", mark.painted(color),
                                               materials::glow(), site.area.centre, site.area.rotation());
    const Handle<CPortal> exit = addPortalEnd(frame, "portal exit", kUp * 0.4f);
    exit->minimum_forcedExitSpeed = 20;
    const Shape flash = torus(2.6f, 0.25f, 24, 5).turned(90, 0, 0).repeated(4, {0, 0, 2.5f}).at(0, 0.8f, 0);
    showMesh(exit->object(), flash.painted(color).mesh("portal flash"), materials::additive());
    return exit;
}

}  // namespace

void addFlipper(const Site& site) {
    const Handle<SceneObject> base =
        addShape({}, site.name, flipperBase(), materials::matte(), site.area.centre, site.area.rotation());
    const Quat aim = fromEuler(-kFlipperElevation, 0, 0);
    // The shape is built lying flat, turned back by 42° and then posed with `aim`. The two turns
    // cancel, so the plate lies level while the object's own forward axis points along the throw.
    // Change one without the other and the plate tilts.
    const Handle<SceneObject> plate = addShape(
        base, "flipper", flipperPlate(aim * kForward).turned(inverted(aim)), materials::glossy(), kZero, aim);
    plate->setLayer(layers::kTriggers);

    const Handle<SphereCollider> trigger = plate->add<SphereCollider>();
    trigger->setRadius(kFlipperRadius - 0.8f);
    trigger->setTrigger(true);
    const Handle<CFlipper> flipper = plate->add<CFlipper>();
    flipper->isZombie = true;  // or it would never re-arm
    flipper->forcedExitSpeed = kFlipperSpeed;
    flipper->myClip = addSound(base, Sound::Flipper);
}

void addPortals(const Site& entry, const Site& exit) {
    // The colour tells the direction: cyan towards greater z, pink otherwise, equal z included.
    // Two portals that link the same places in opposite directions can so be told apart, and an
    // exit matches its entry.
    const Color color = entry.area.centre.z < exit.area.centre.z ? kNeonCyan : kPink;
    const Shape sign =
        signBoard(text::upper(entry.name), {9, 1.5f}, kNavy, color).at(kPortalCentre + kUp * 6.0f);
    const Handle<SceneObject> frame = addShape({}, entry.name, portalRing(color) + sign, materials::glossy(),
                                               entry.area.centre, entry.area.rotation());
    const Handle<SceneObject> swirl =
        addShape(frame, "swirl", portalSwirl(color), materials::veil(), kPortalCentre);
    swirl->add<RotateMe>()->spinnyVec = kForward * 150.0f;

    const Handle<CPortal> portal = addPortalEnd(frame, "portal entry", kPortalCentre);
    addTriggerBox(portal->object(), kZero, {2 * kPortalRadius - 3, 6, 0.6f});
    portal->isStart = true;
    portal->target = addPortalExit(exit, color);
    portal->mySource =
        addSound(frame, Sound::Portal);  // the entry itself is hidden as soon as the camera leaves
}

// Out at sea, a patch of honeycomb slides along in front of a flying vehicle and turns it back.
void addWorldEdge() {
    constexpr float kOffshore = 130;
    Shape comb;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -4; column <= 4; ++column) {
            // Odd columns move up by half a row. `& 1` gives 1 for negative odd columns too, where
            // % would give -1. The steps fit hexagons of 3 m radius, so drawing them at 2.5 m
            // leaves gaps between the cells.
            const Vec2 centre{column * 4.5f, (row + 0.5f * (column & 1)) * 5.2f};
            // Alpha falls from 0.6 in the middle to 0.3 at 11 m and to nothing at 22 m. The corner
            // cells, 27.5 m out, are skipped, which makes the patch round.
            const Color tint = kNeonCyan.withAlpha(0.6f * inverseLerp(22, 0, length(centre)));
            if (tint.a > 0) comb += polygon(circle(centre, 2.5f, 6)).painted(tint);
        }
    }
    const Ref<Mesh> mesh = comb.doubleSided().mesh("world edge");
    const Handle<SceneObject> group = scene::create("world edge");
    for (int side = 0; side < 4; ++side) {
        const Quat outwards = fromEuler(0, 90.0f * side, 0);
        // The island starts at the origin, so its middle is at half its size on x and z. Sides 0
        // to 3 lie towards +z, +x, -z and -x.
        const Vec3 place =
            Vec3{kIslandSize / 2, 0, kIslandSize / 2} + outwards * kForward * (kIslandSize / 2 + kOffshore);
        // The object's name is a speed here, not a free label.
        const Handle<SceneObject> wall =
            addMesh(group, "20", mesh, materials::veil(), place, outwards);  // m/s
        wall->get<MeshRenderer>()->drawDistance = 50;
        wall->setLayer(layers::kTriggers);
        wall->setTag("NegateVeloTrigger");
        addTriggerBox(wall, kZero, {40, 40, 1});
        const Handle<SidePortal> slider = wall->add<SidePortal>();
        slider->matchY = true;
        (side % 2 == 0 ? slider->matchZ : slider->matchX) = true;
    }
}

}  // namespace adeda::content

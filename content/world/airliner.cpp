// A high-winged turboprop on legs so long that a car fits underneath. Its nose is towards +Z.
#include "content/world/placements.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "world/set_pieces/smashy_plane.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr Color kPaint = palette::kWhite;
constexpr Color kLivery = kCoral;
constexpr float kAxisHeight = 4.3f;
constexpr float kRadius = 2;
// Just under the fuselage's top at kAxisHeight + kRadius = 6.3, so the wing's middle section runs
// through the roof.
constexpr float kWingHeight = 6.2f;
// Slightly more than kRadius, so a wing parts from the middle section outside the fuselage's skin.
constexpr float kWingRoot = 2.1f;
constexpr float kWingTip = 18;
constexpr Vec3 kEngine{6.5f, 5.5f, 2.5f};

/// A body of revolution along Z from (radius, z) points, tail first.
Shape pod(const std::vector<Vec2>& profile, int sides) {
    return lathe(profile, sides).turned(90, 0, 0);
}

/// A wing's section across the X axis.
Path aerofoil(float x, float leadingEdge, float chord, float thickness) {
    // The section is thickest a quarter of the chord back. At the root, a thickness of 0.8 rises
    // 0.56 above the chord line and drops 0.24 below it.
    return {{x, 0, leadingEdge},
            {x, thickness * 0.7f, leadingEdge - chord * 0.25f},
            {x, 0, leadingEdge - chord},
            {x, -thickness * 0.3f, leadingEdge - chord * 0.25f}};
}

Shape cabin() {
    const Shape tube = pod({{0, -17},
                            {0.5f, -16.8f},
                            {1.3f, -12},
                            {kRadius, -6},
                            {kRadius, 9},
                            {1.8f, 11.5f},
                            {1.2f, 13.6f},
                            {0.55f, 14.8f},
                            {0, 15.2f}},
                           14);
    // The first term lifts the tail, from nothing at z = -6 to 1.3 at z = -17. The second lowers
    // the nose, from nothing at z = 10 to 0.5 at z = 15.
    const auto sweepTail = [](Vec3 p) {
        return p + kUp * (1.3f * inverseLerp(-6, -17, p.z) - 0.5f * inverseLerp(10, 15, p.z));
    };
    return tube.warped(sweepTail).smooth().at(0, kAxisHeight, 0);
}

Shape fuselage() {
    // Kept apart from body, so that each decal is laid on the plain skin, whatever has been added
    // before it.
    const Shape bare = cabin();
    // The belly is at 4.3 - 2 = 2.3, so a band from 0 to 3.3 paints its lowest metre navy, and the
    // livery stripe sits on top of that up to 3.7.
    Shape body = bare.painted(kPaint)
                     .banded(Axis::y, 0, kAxisHeight - 1, kNavy)
                     .banded(Axis::y, kAxisHeight - 1, kAxisHeight - 0.6f, kLivery);
    for (const Side side : {Side::left, Side::right}) {
        for (float z = -6; z < 8; z += 1.25f) {
            body +=
                bare.decal(roundedRectangle({z, kAxisHeight + 0.7f}, {0.55f, 0.65f}, 0.2f, 1), side, 0.02f)
                    .painted(kDarkGlass);
        }
        body += bare.decal(roundedRectangle({9.2f, kAxisHeight + 0.3f}, {1, 1.8f}, 0.2f, 1), side, 0.02f)
                    .painted(kSilver);
        body += bare.decal(lettering("ADEDA AIR", 0.62f, 0, Typeface::blackItalic).painted(kNavy), side,
                           {3, kAxisHeight - 0.12f}, 0.03f);
    }
    body += bare.decal({{0.06f, 5}, {0.06f, 5.6f}, {1.05f, 5.5f}, {1.35f, 4.9f}}, Side::front, 0.03f)
                .paired()
                .painted(kDarkGlass);

    body +=
        profile({{-10.5f, 6}, {-15, 11.5f}, {-17.6f, 11.5f}, {-16.5f, 5.8f}}, 0.4f, 0.12f).painted(kLivery);
    body += extrusion(star({0, 0}, 1.2f, 0.5f), 0.48f).turned(0, 90, 0).at(0, 8.7f, -15).painted(kYellow);
    // The tailplane sits at 11.5, the height of the fin's top edge. Its root runs from z = -14.6
    // to -17.8 and so covers that edge, which runs from -15 to -17.6.
    body += loft({aerofoil(0, -14.6f, 3.2f, 0.4f), aerofoil(5.5f, -16, 1.7f, 0.2f)})
                .at(0, 11.5f, 0)
                .paired()
                .painted(kPaint);
    // The middle of the wing belongs to the fuselage and stays with it when a wing falls. Its
    // section must match the root in rightWing(), or a step shows at the joint.
    return body + loft({aerofoil(-kWingRoot, 3.5f, 4.8f, 0.8f), aerofoil(kWingRoot, 3.5f, 4.8f, 0.8f)})
                      .at(0, kWingHeight, 0)
                      .painted(kPaint);
}

Shape rightWing() {
    Shape wing =
        loft({aerofoil(kWingRoot, 3.5f, 4.8f, 0.8f), aerofoil(kWingTip, 2, 2, 0.3f)}).at(0, kWingHeight, 0);
    // The band runs past the tip, so that the wing's end is painted too.
    wing = wing.painted(kPaint).banded(Axis::x, kWingTip - 2.5f, kWingTip + 1, kLivery);
    Shape engine = pod({{0, -4}, {0.7f, -2.5f}, {0.95f, 0}, {0.85f, 2.6f}, {0.5f, 3.2f}}, 10).painted(kNavy);
    engine += pod({{0.5f, 3.2f}, {0.35f, 3.8f}, {0, 4.2f}}, 8).painted(kYellow);
    // A blade is pitched about its own length before it moves outwards, then copied round the Z
    // axis. It spans radii 0.25 to 2.35, so its root is hidden in the spinner and its tip stays
    // about 3.15 above the ground.
    engine += box(0.34f, 2.1f, 0.08f)
                  .turned(0, 25, 0)
                  .at(0, 1.3f, 3.5f)
                  .ringed(4, Axis::z)
                  .turned(0, 0, 30)
                  .painted(kCharcoal);
    return wing + engine.at(kEngine);
}

Shape landingLeg(Vec3 top, float wheelRadius) {
    // The hub is as high as the wheel's radius, so the tyres touch y = 0 whatever the height of
    // the top.
    const Vec3 hub{top.x, wheelRadius, top.z};
    const Shape wheel =
        cylinder(wheelRadius, 0.4f).painted(kRubber) + cylinder(wheelRadius / 2, 0.44f, 8).painted(kSilver);
    return wheel.turned(0, 0, 90).at(0.4f, 0, 0).paired().at(hub) +
           (rod(hub, top, 0.14f) + rod(lerp(hub, top, 0.4f), top - kForward * 1.8f, 0.08f)).painted(kSteel);
}

/// Not solid until it falls, when it also loses its leg.
Handle<SceneObject> addPart(Handle<SceneObject> plane, const std::string& name, const Shape& look,
                            const Shape& solid, const Shape& leg) {
    // Look, leg and hull are all shifted by -centre and the object is placed at centre. Nothing
    // moves visibly, but the part's origin is now the middle of its solid shape rather than the
    // plane's origin on the ground.
    const Vec3 centre = solid.bounds().centre();
    const Handle<SceneObject> part = addShape(plane, name, look.at(-centre), materials::glossy(), centre);
    addShape(part, "leg", leg.at(-centre));
    const Handle<MeshCollider> collider = part->add<MeshCollider>();
    collider->setMesh(solid.at(-centre).mesh(name + " hull"));
    collider->setConvex(true);
    collider->setEnabled(false);
    return part;
}

Handle<SmashyplaneTrigger> addVolume(Handle<SmashyPlane> plane, Vec3 centre, Vec3 size) {
    const Handle<SceneObject> volume = plane->object().addChild("smash volume");
    volume->setLayer(layers::kTriggers);
    addTriggerBox(volume, centre, size);
    const Handle<SmashyplaneTrigger> trigger = volume->add<SmashyplaneTrigger>();
    trigger->myParent = plane;
    return trigger;
}

}  // namespace

void addAirliner(const Site& stand) {
    const Handle<SceneObject> root = scene::create(stand.name, stand.area.centre, stand.area.rotation());
    const Handle<SmashyPlane> plane = root->add<SmashyPlane>();
    const Shape wing = rightWing();
    const Shape wingLeg = landingLeg(kEngine - kForward * 2.5f, 0.7f);
    // The hull starts at x = 2.4 while the cabin's ends at 2, so the two do not overlap when their
    // colliders are switched on.
    const Shape wingSolid = wing.clipped(Axis::x, kWingRoot + 0.3f, kWingTip);
    plane->rightWing = addPart(root, "right wing", wing, wingSolid, wingLeg);
    plane->leftWing = addPart(root, "left wing", wing.mirrored(), wingSolid.mirrored(), wingLeg.mirrored());
    // The solid shape is the bare cabin: with the fin and tailplane in it, the convex hull would
    // also fill the air between them and the roof.
    plane->body = addPart(root, "fuselage", fuselage(), cabin(), landingLeg({0, 2.8f, 11.5f}, 0.5f));

    // Low down, or one falling part would set off the others.
    addVolume(plane, {kEngine.x + 1, 0.6f, 0}, {6, 1, 3})->isRight = true;
    addVolume(plane, {-kEngine.x - 1, 0.6f, 0}, {6, 1, 3})->isLeft = true;
    // This one covers z from 1.5 to 12.5, which takes in the nose leg at 11.5, but only 0.8 to
    // either side. The wings' volumes start 4.5 out, so none overlap.
    addVolume(plane, {0, 0.6f, 7}, {1.6f, 1, 11})->isBody = true;
}

}  // namespace adeda::content

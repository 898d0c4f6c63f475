/*
 * Furnishes a mission with the things the player sees and touches, and stores handles to most of
 * them in the MissionHandler or in the giver's component. The giver gets a suitcase, a solid
 * capsule, a wide trigger to pull up in, and a ring with a help bubble. Targets, contraband and
 * drop-off markers are built switched off, as is the seated passenger, so something else has to
 * activate them. The mission's chaseMode must be set before the targets are added, since it
 * decides whether the delivery props are made.
 */
#include "content/missions/mission_props.h"

#include "content/effects/effects.h"
#include "content/figures/figures.h"
#include "content/missions/looks.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "missions/c_start_player.h"
#include "missions/mesh_flasher.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kPullOverRadius = 7;  // m round a giver
constexpr float kTouchRadius = 3.6f;  // m round a target

/// Read from +Z, which the flasher turns to the camera.
Shape speechBubble(const std::string& words, Color paper, Color ink) {
    Shape bubble = polygon(roundedRectangle({}, {2.3f, 1}, 0.4f, 3)) +
                   polygon(Outline{{-0.25f, -0.5f}, {0.25f, -0.5f}, {0, -0.9f}});
    // The words lie 0.03 in front of the paper on its -Z side, so that the two surfaces don't
    // coincide. The half turn then brings that side round to +Z.
    return (bubble.painted(paper) + lettering(words, 0.44f).at(0, 0, -0.03f).painted(ink)).turned(0, 180, 0);
}

void addHelpBubble(Handle<SceneObject> parent) {
    const Handle<SceneObject> bubble = parent->addChild("help", kUp * 3.1f);
    // The two meshes swap paper colour and the second is 12% larger. The renderer starts with the
    // first, and the flasher receives both.
    const std::vector meshes{speechBubble("HELP!", palette::kWhite, kCrimson).mesh("help bubble"),
                             speechBubble("HELP!", kYellow, kCrimson).scaled(1.12f).mesh("loud help bubble")};
    const Handle<MeshRenderer> renderer = showMesh(bubble, meshes.front(), materials::glow());
    renderer->castShadows = false;
    bubble->add<MeshFlasher>()->flashMeshes = meshes;
}

void addSuitcase(Handle<SceneObject> giver) {
    constexpr Vec3 kSize{0.24f, 0.55f, 0.75f};
    Shape suitcase =
        bevelBox(kSize.x, kSize.y, kSize.z, 0.05f).painted(kLeather).banded(Axis::z, -0.05f, 0.05f, kGold);
    suitcase += torus(0.1f, 0.02f, 8, 4).turned(0, 0, 90).at(0, kSize.y / 2, 0).painted(kInk);
    // Half the height lifts the case so that its underside rests at the giver's feet. The collider
    // takes the size of the body alone, so the handle sticks out of it.
    addShape(giver, "visualbit", suitcase, materials::matte(), {0.75f, kSize.y / 2, 0})
        ->add<BoxCollider>()
        ->setSize(kSize);
}

// The ring that is drawn and the trigger that is felt share kTouchRadius and the height 0.7.
// Change them together, or the player will touch a target at a distance other than the one shown.
Handle<MissionTarget> addTarget(Handle<SceneObject> parent, const std::string& name, bool isFriendly) {
    constexpr Color color = kNeonCyan;
    const Shape pointer =
        cone(0.8f, 1.3f, 4).turned(180, 0, 0).at(0, 4.6f, 0).painted(color.withAlpha(0.85f));
    const Shape ring = torus(kTouchRadius, 0.12f, 24, 4).at(0, 0.7f, 0).painted(color.withAlpha(0.6f));
    const Handle<SceneObject> object =
        addLight(parent, name, pointer + ring + beacon(color, 0.9f, 70).at(0, 5, 0));
    object->setLayer(layers::kTriggers);
    object->add<SphereCollider>([](SphereCollider& trigger) {
        trigger.setCentre(kUp * 0.7f);
        trigger.setRadius(kTouchRadius);
        trigger.setTrigger(true);
    });
    const Handle<MissionTarget> target = object->add<MissionTarget>();
    target->isFriendly = isFriendly;
    target->heightAdjust = 0.3f;
    target->sinPeriod = 4;
    object->setActive(false);
    return target;
}

Handle<SceneObject> addContraband(Handle<SceneObject> parent) {
    const Handle<SceneObject> marker = parent->addChild("contraband");
    addSpinner(marker, "crate", parcel(kOrange, kInk).scaled(1.7f), kUp * 1.6f);
    addSparkles(marker->addChild("glitter", kUp * 1.6f), kOrange, 1.6f);
    marker->setActive(false);
    return marker;
}

Handle<SceneObject> addDropOff(Handle<SceneObject> parent, const std::string& words, Color color) {
    const Handle<SceneObject> marker = parent->addChild("drop-off marker");
    // The two halos leave the touch radius free between them: with 3.6, the outer one covers 4.5
    // to 5.2 m and the inner one 2.2 to 2.6 m.
    addLight(marker, "bay", halo(color, kTouchRadius + 1.6f, 0.7f) + halo(color, kTouchRadius - 1, 0.4f));
    addSpinner(marker, "sign", lettering(words, 0.9f, 0.25f).painted(color), kUp * 3.0f);
    marker->setActive(false);
    return marker;
}

}  // namespace

void addGiver(MissionHandler& mission, const Pose& pose) {
    const Handle<SceneObject> root = mission.object();
    const Handle<SceneObject> giver = root->addChild("personpoint");
    giver->setPose(pose.position, pose.rotation());
    dressMissionGiver(giver);
    addSuitcase(giver);
    giver->add<CapsuleCollider>([](CapsuleCollider& capsule) {
        capsule.setRadius(0.35f);
        capsule.setHeight(1.75f);
        // Raised by half its height, the capsule stands on the giver's origin instead of being
        // sunk halfway into the ground.
        capsule.setCentre(kUp * (1.75f / 2));
    });
    giver->add<SphereCollider>([](SphereCollider& box) {
        box.setRadius(kPullOverRadius);
        box.setTrigger(true);
    });
    CStartPlayer& person = *giver->add<CStartPlayer>();
    // This search needs the figure to be in place already, so it has to come after
    // dressMissionGiver.
    person.SMRenderer = giver->getInChildren<SkinnedMeshRenderer>(Inactive::Include);
    person.spinnyBit = addLight(giver, "ring", halo(kPink, 1.7f, 0.22f));
    // The bubble hangs from the ring, so switching spinnyBit off hides both at once.
    addHelpBubble(person.spinnyBit);
    // Her distances are to the camera, which trails a vehicle that has pulled up beside her by this much.
    person._minDistance = 9;

    // Her double is a child of the mission, not of the giver, so it can be shown while the giver
    // herself is switched off.
    addPassenger(root, "carperson")->setActive(false);
}

void addTargets(MissionHandler& mission) {
    const Handle<SceneObject> root = mission.object();
    mission.playerTarget = addTarget(root, "player target", true);
    mission.aiTarget = addTarget(root, "rival target", false);
    // In a chase the three delivery handles are left as they were, so code that uses them has to
    // check the mode first.
    if (mission.chaseMode) return;
    mission.dummy_contra = addContraband(root);
    mission.dummy_dropoff_friendly = addDropOff(root, "DROP OFF", kNeonCyan);
    mission.dummy_dropoff_other = addDropOff(root, "POLICE", kLampRed);
}

}  // namespace adeda::content

/*
 * Puts one breakable piece on a vehicle: whoever drives, the visible part is added, while the
 * joint, sound, collider and lamp flare are for the player's vehicle alone.
 */
#include "content/effects/effects.h"
#include "content/vehicles/rigging.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/render/lens_flare.h"
#include "vehicles/parts/monitor_joint.h"

namespace adeda::content {

void addBreakable(const Rigging& rig, const BreakablePiece& breakable) {
    const Handle<SceneObject> part = addPiece(rig.root, rig.root, breakable.piece);
    if (!rig.isPlayers()) return;
    part->add<MonitorJoint>();
    rig.addSound(part, breakable.brakeLamp ? Sound::Glass : Sound::MetalClang)->volume = 0.35f;
    const Handle<BoxCollider> box = part->add<BoxCollider>();
    // A flat piece is widened to 0.15 on its thin axis, so that the box has some depth.
    box->setSize(glm::max(breakable.size, Vec3(0.15f)));
    box->bounce = 0.3f;
    box->setEnabled(false);  // until it comes off
    if (const auto& lamp = breakable.brakeLamp) {
        const Handle<LensFlare> flare =
            addFlare(part, "brake_light", part->pointToLocal(lamp->position), lamp->color, 0.9f);
        flare->setEnabled(false);
    }
    part->setLayer(layers::kDebris);
}

}  // namespace adeda::content

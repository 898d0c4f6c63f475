/*
 * Shapes soft ground into rings around a contact, both when it begins and on alternate steps while
 * it lasts.
 */
#include "world/deform/mud_damage.h"

#include "engine/base/log.h"
#include "engine/physics/colliders.h"

namespace adeda {

ADEDA_COMPONENT(MudDamage);

MudDamage::MudDamage() {
    minForce = 2;
    // Reaches the nodes alone, since displace ignores the hit.
    multiplier = 2;
    deformRadius = 0.5f;
    deformNoise = 0;
    deformNodeRadius = 0;
    maxDeform = 0.4f;
    maxNodeRotationStep = 0;
    maxNodeRotation = 0;
}

void MudDamage::colliderFailed(const MeshCollider& collider, std::string_view why) const {
    log::error("MudDamage Error: {} ({})", why, collider.object().name());
}

void MudDamage::onContactStay(const Collision& collision) {
    flipFlop = !flipFlop;
    if (!flipFlop) deform(collision);
}

bool MudDamage::meshIsnearAContact(const Collision& collision, const SceneObject& space) const {
    return std::ranges::any_of(collision.contacts, [&](const ContactPoint& contact) {
        return lengthSquared(contact.point - space.position()) < square(deformCenterCheck);
    });
}

bool MudDamage::displace(Vec3& vertex, Vec3 point, Vec3 /*hit*/) const {
    const float squaredGap = lengthSquared(point - vertex);
    if (squaredGap >= square(outerRadius)) return false;
    const float nearness = maxDeform * (1 - std::sqrt(squaredGap) / outerRadius);
    // With the defaults, a vertex at the contact has nearness 0.4 and sinks by about 0.06, while
    // one halfway out has 0.2 and rises by about 0.08.
    vertex.y -= outerMultiplier * std::cos(outerRipples * 2 * kPi * nearness) * nearness;
    return true;
}

}  // namespace adeda

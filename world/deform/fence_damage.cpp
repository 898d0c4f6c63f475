/*
 * Dents a fence along the hit or towards the mesh origin, and can return its meshes and nodes to
 * rest in a single frame.
 */
#include "world/deform/fence_damage.h"

#include <utility>

#include "engine/base/log.h"

namespace adeda {

ADEDA_COMPONENT(FenceDamage);

bool FenceDamage::displace(Vec3& vertex, Vec3 point, Vec3 hit) const {
    const float gap = distance(point, vertex);
    if (gap >= deformRadius) return false;
    const Vec3 push = allDamageInwards ? -normalized(vertex) * length(hit) : hit;
    // Fades evenly with distance: at radius 1, a gap of 0.25 takes 75 percent of the push.
    vertex += push * (1 - gap / deformRadius);
    return true;
}

void FenceDamage::DoTempBounce() {
    old_m_sleep = m_sleep;
    old_m_doBounce = m_doBounce;
    tempBounce = true;
    DoBounce();
    log::info("DoTempBounce...");
}

void FenceDamage::onFrame() {
    if (!std::exchange(tempBounce, false)) return Deformer::onFrame();
    bounce(1);
    // Put back after bounce, which overwrites m_sleep.
    m_doBounce = old_m_doBounce;
    m_sleep = old_m_sleep;
}

}  // namespace adeda

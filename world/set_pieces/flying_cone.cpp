#include "world/set_pieces/flying_cone.h"

#include "core/frame_ticker.h"
#include "core/pool_manager.h"

namespace adeda {

ADEDA_COMPONENT(FlyingCone);

namespace {

constexpr float kFall = 0.1f;       // m a frame, gained each second
constexpr float kShrinking = 0.5f;  // 1/s

}  // namespace

void FlyingCone::doBlip(Vec3 inPos, Vec3 inVelocity, Vec3 inRotation) {
    resetPoolable();
    _velocity = inVelocity;
    _rotation = inRotation;
    _endTime = time::now() + m_TimeoutTime;
    object().setLocalScale(kOne);
    object().setPosition(inPos);
}

void FlyingCone::onFrame() {
    // The flight goes a step each frame; it stands while the world does.
    const float frames = FrameTicker::worldFrames();
    _velocity.y -= time::delta() * kFall;
    object().setPosition(object().position() + _velocity * frames);
    object().setLocalEulerAngles(object().localEulerAngles() + _rotation * frames);
    object().setLocalScale(object().localScale() * (1 - clamp01(time::delta() * kShrinking)));
    if (time::now() > _endTime) PoolManager::unMake(object());
}

}  // namespace adeda

/*
 * Takes puffs, cones and car wrecks from named pools, places them and, for puffs that scale,
 * animates their size until they go back. The static makers fetch an object and call
 * resetPoolable() to clear what its last use left. onFrame() then runs rise() up to a quarter turn
 * of phase, ring() for one full turn more, and returns the object a frame later. In lite mode
 * nothing is taken and nothing is animated.
 */
#include "vehicles/effects/puff.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/pool_manager.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "world/set_pieces/flying_cone.h"

namespace adeda {
namespace {

// The full spread, so an offset lies within 0.62 m either way on each axis. makePuffBus() doubles
// that to 1.24 m.
constexpr float kScatter = 1.24f;  // m from side to side
constexpr int kManyPuffs = 4;
constexpr int kBusPuffs = 8;

constexpr float kRiseEnd = 90;  // degrees of phase
constexpr float kRingEnd = 450;
constexpr float kSwingPerSpeed = 10;
constexpr float kSwingKept = 0.94f;  // each frame
constexpr float kHundredth = 0.01f;

Vec3 randomOffset() {
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = (random::value() - 0.5f) * kScatter;
    return offset;
}

// Null in lite mode, when the pool yields nothing, or when the object lacks the component, so
// callers must test the result.
template <class Effect>
Handle<Effect> take(std::string_view poolName) {
    if (Puff::noPuffs()) return {};
    const Handle<SceneObject> made = PoolManager::make(poolName);
    return made ? made->get<Effect>() : nullptr;
}

}  // namespace

ADEDA_COMPONENT(Puff);

bool Puff::noPuffs() {
    return GameManager::liteMode;
}

void Puff::makePuff(Vec3 inPos, bool red) {
    const Handle<Puff> puff = take<Puff>(red ? "puff_source_red" : "puff_source");
    if (!puff) return;
    puff->object().setPosition(inPos);
    if (GameManager::Instance) puff->object().setParent(GameManager::Instance->object());
    puff->resetPoolable();
}

void Puff::makeManyPuffs(Vec3 inPos, bool red) {
    if (noPuffs()) return;
    for (int i = 0; i < kManyPuffs; ++i) makePuff(inPos + randomOffset(), red);
}

void Puff::makePuffBus(Vec3 inPos, Quat) {
    if (noPuffs()) return;
    for (int i = 0; i < kBusPuffs; ++i) makePuff(inPos + 2.0f * randomOffset(), false);
}

void Puff::makePuffWide(Vec3 inPos, Vec3 inForwardVector) {
    const Handle<Puff> puff = take<Puff>("puff_spin_wide");
    if (!puff) return;
    puff->object().setPosition(inPos);
    puff->resetPoolable();
    // Has to follow resetPoolable(), which gives the object a random heading and would overwrite
    // this one.
    puff->object().setRotation(lookRotation(inForwardVector));
}

void Puff::makeCone(Vec3 inPos, Vec3 inDirection, Vec3 inRotation) {
    if (const Handle<FlyingCone> cone = take<FlyingCone>("cone_source"))
        cone->doBlip(inPos, inDirection, inRotation);
}

void Puff::makeCar(Vec3 inPos, Vec3 inDirection, Vec3 inRotation,
                   const std::vector<Ref<Material>>& inMaterials) {
    const Handle<Puff> wreck = take<Puff>("car_source");
    if (!wreck) return;
    wreck->resetPoolable();
    // A renderer wears one material.
    if (wreck->subObjectRenderer && !inMaterials.empty())
        wreck->subObjectRenderer->sharedMaterial = inMaterials.front();
    wreck->object().setPosition(inPos);
    if (const Handle<Rigidbody> body = wreck->get<Rigidbody>()) {
        body->setVelocity(inDirection);
        body->setAngularVelocity(inRotation);
    }
}

void Puff::resetPoolable() {
    _outScale = m_startScale;
    applyScale();
    _endTime = time::now() + m_puffTime;
    object().setEulerAngles({0, random::value() * 360, 0});
    _initialDistance = m_targetScale - m_startScale;
    // Picks the side of the first swing. A rough puff bounces back towards its start size, while
    // the others shoot past the target. With the defaults, 1 shrinks to 0.98, the sign is -1, and
    // the cosine, negative just after 90 degrees, pushes the size up again.
    _sign = (_initialDistance < 0) == m_rough ? -1 : 1;
    _velo = 0;
    _counter = 0;
    _finished = false;
    _ticked = false;
}

void Puff::doPuff(Vec3) {
    resetPoolable();
}

void Puff::onFrame() {
    if (noPuffs()) return;
    // The time limit comes before the scaling test because it is the only way back to the pool
    // here for objects that don't scale.
    if (time::now() > _endTime) return PoolManager::unMake(object());
    if (!m_doesScale) return;
    // The spring counts frames; it stands while the world does.
    const float frames = FrameTicker::worldFrames();
    if (frames <= 0) return;
    if (m_isSpinner) object().setLocalEulerAngles({0, object().localEulerAngles().y + time::delta(), 0});
    // Tested a frame after ring() sets it, so the final size is still shown once.
    if (_finished) return PoolManager::unMake(object());
    if (_ticked) {
        ring(frames);
    } else {
        rise(frames);
    }
    applyScale();
}

// At the default speed of 4 the phase passes 90 on the 23rd frame of a 60 Hz run. It is set back
// to exactly 90, where the cosine is zero, so the rise ends on the target size and ring() takes
// over without a jump.
void Puff::rise(float frames) {
    _counter += m_Speed * frames;
    if (_counter > kRiseEnd) {
        _counter = kRiseEnd;
        _ticked = true;
        _velo = m_Speed * kSwingPerSpeed;
    }
    _outScale = m_targetScale - std::cos(_counter * kDegToRad) * _initialDistance;
}

void Puff::ring(float frames) {
    // Raising to the power of the frame count makes one long frame damp as much as several short
    // ones: two frames at once keep 0.94 squared, about 0.88.
    _velo *= std::pow(kSwingKept, frames);
    // The phase runs twice as fast as in the rise. At speed 4 that is 8 degrees a frame, so the
    // 360 degrees to the end take 45 frames, and the cosine is zero again when the size settles.
    _counter += 2 * m_Speed * frames;
    _outScale = m_targetScale + std::cos(_counter * kDegToRad) * _velo * static_cast<float>(_sign);
    if (_counter >= kRingEnd) {
        _finished = true;
        _counter = kRingEnd;
    }
}

void Puff::applyScale() {
    object().setLocalScale(Vec3(_outScale * kHundredth));
}

}  // namespace adeda

/*
 * Passes the global physics calls on to the World and keeps the table of layers that ignore each
 * other.
 */
#include "engine/physics/physics.h"

#include <array>
#include <bit>

#include "engine/physics/simulation/world.h"
#include "engine/scene/loop.h"

namespace adeda::physics {
namespace {

constexpr int kLayerCount = 32;
// Each entry masks the layers that its layer ignores, so all zeros means that every pair meets.
std::array<LayerMask, kLayerCount> ignoredLayers{};

bool isLayer(Layer layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

void install() {
    loop::addSystem(loop::Stage::Physics, [] { World::instance().step(); });
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // The direction is normalised, so its length does not affect maxDistance.
    return World::instance().raycast({origin, normalized(direction)}, maxDistance, layers, nullptr);
}

void setLayersCollide(Layer a, Layer b, bool collide) {
    if (!isLayer(a) || !isLayer(b)) return;
    // Both entries change together, which lets layersCollide look at only one. Parting layers 3
    // and 5 marks 5 in entry 3 and 3 in entry 5.
    ignoredLayers[a] = collide ? ignoredLayers[a] & ~maskOf(b) : ignoredLayers[a] | maskOf(b);
    ignoredLayers[b] = collide ? ignoredLayers[b] & ~maskOf(a) : ignoredLayers[b] | maskOf(a);
}

bool layersCollide(Layer a, Layer b) {
    return isLayer(a) && isLayer(b) && !(ignoredLayers[a] & maskOf(b));
}

std::uint64_t stateHash() {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a float at a time
    const auto mix = [&hash](const auto& vector) {
        for (int i = 0; i < vector.length(); ++i) {
            // The exact bits count, so even 0 and -0 differ, and so does the order of the bodies.
            hash = (hash ^ std::bit_cast<std::uint32_t>(vector[i])) * 0x100000001b3;
        }
    };
    for (const Body* body : World::instance().bodies()) {
        mix(body->owner.position());
        mix(body->owner.rotation());
        mix(body->owner.velocity());
        mix(body->owner.angularVelocity());
    }
    return hash;
}

int awakeBodyCount() {
    return static_cast<int>(World::instance().awakeBodies().size());
}

}  // namespace adeda::physics

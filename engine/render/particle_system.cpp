/*
 * Moves, spawns and draws the sprites. Enabled systems stand in one list that `advanceAll` walks.
 * Each step moves the living particles, drops the dead, spawns the waiting burst and then the
 * steady stream, and rebuilds the bounds last, so that they hold the newborn too. `buildGeometry`
 * only reads the particles, and so can serve several views between two steps.
 */
#include "engine/render/particle_system.h"

#include "engine/render/geometry.h"
#include "engine/render/view.h"

namespace adeda {
namespace {

/// Faster than this, in m/s, the object was put somewhere else rather than moved there.
constexpr float kTeleportSpeed = 200;
/// The share of its life over which a particle swells from nothing, so that it does not pop.
constexpr float kBirthShare = 0.08f;

std::vector<ParticleSystem*> runningSystems;

// Drawing the cosine evenly, rather than the angle, spreads the directions evenly over the cap
// instead of crowding them round the axis. At 180 degrees the cosine runs from -1 to 1, which
// takes in the whole sphere.
Vec3 directionWithin(float degrees, Random& random) {
    const float ahead = random.range(std::cos(degrees * kDegToRad), 1.0f);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float around = random.range(0.0f, 2 * kPi);
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

}  // namespace

ADEDA_COMPONENT(ParticleSystem);

// Only queues: the particles are born in the next step. The cap keeps requests from piling up
// while no steps come.
void ParticleSystem::emit(int count) {
    waiting_ = std::min(waiting_ + count, maxParticles);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    runningSystems.push_back(this);
    random_ = Random(static_cast<std::uint64_t>(object().id()));
    emit(burst);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    std::erase(runningSystems, this);
    particles_.clear();
    bounds_ = {};
    // Forgotten so that enabling it again elsewhere does not count as motion.
    lastPosition_.reset();
    waiting_ = 0;
}

void ParticleSystem::advanceAll(float seconds) {
    // A step of no length would divide by zero when the object's velocity is worked out.
    if (seconds <= 0) return;
    for (ParticleSystem* system : runningSystems) system->advance(seconds);
}

void ParticleSystem::advance(float seconds) {
    // An exponential makes the loss independent of the frame rate: two steps of 0.5 s keep as much
    // speed as one of 1 s.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - kUp * (gravity * seconds);
        // Kept apart from `velocity` so that streaks show only the particle's own motion.
        particle.carried *= keptSpeed;
        particle.position += (particle.velocity + particle.carried) * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const Vec3 position = object().position();
    Vec3 objectVelocity = (position - lastPosition_.value_or(position)) / seconds;
    if (length(objectVelocity) > kTeleportSpeed) objectVelocity = kZero;
    lastPosition_ = position;

    // The queue always runs down to zero: `spawn` drops those for which there is no room.
    for (; waiting_ > 0; --waiting_) spawn(position, objectVelocity, 0);
    if (emitting && emissionRate > 0) {
        // Each is born where the object was at its own moment, or a fast object would leave clumps.
        for (owed_ += emissionRate * seconds; owed_ >= 1; --owed_) {
            // At 20 a second, a step of 0.1 s that starts with 0.5 owed reaches 2.5: two are born,
            // aged 0.075 s and 0.025 s, and 0.5 stays owed.
            const float age = std::min((owed_ - 1) / emissionRate, seconds);
            spawn(position - objectVelocity * age, objectVelocity, age);
        }
    }

    bounds_ = {};
    for (const Particle& particle : particles_) {
        // The full size, twice the half width that is drawn, leaves room for the corners at any
        // turn.
        const float reach =
            particle.size * scale() * std::max(growth, 1.0f) + length(particle.velocity) * stretch;
        bounds_.add(Bounds::around(particle.position, Vec3(reach)));
    }
}

float ParticleSystem::scale() const {
    return std::abs(object().worldScale().x);
}

void ParticleSystem::spawn(Vec3 position, Vec3 objectVelocity, float age) {
    if (particleCount() >= maxParticles) return;
    const auto draw = [this](Vec2 range) { return random_.range(range.x, range.y); };
    Particle particle{.carried = objectVelocity * inheritedMotion, .age = age};
    particle.velocity = object().directionToWorld(directionWithin(spread, random_));
    particle.velocity *= draw(speed);
    particle.position =
        position + random_.insideUnitSphere() * radius + (particle.velocity + particle.carried) * age;
    particle.size = draw(size);
    particle.turn = random_.range(0.0f, 2 * kPi);
    // The floor keeps the division by `lifetime` in `buildGeometry` finite.
    particle.lifetime = std::max(draw(lifetime), 1e-3f);
    particles_.push_back(particle);
}

void ParticleSystem::buildGeometry(const render::View& view, render::Geometry& geometry) const {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float half =
            particle.size * scale() / 2 * lerp(1, growth, life) * lerp(0.4f, 1, life / kBirthShare);
        Vec2 heading{std::cos(particle.turn), std::sin(particle.turn)};
        float halfLength = half;
        // Only motion across the view draws a sprite out. One whose streak is no longer than its
        // half width keeps its random turn.
        const Vec2 streak =
            Vec2{dot(particle.velocity, view.right), dot(particle.velocity, view.up)} * stretch;
        if (length(streak) > half) {
            heading = normalized(streak);
            halfLength = length(streak);
        }
        geometry.addSprite(particle.position, (view.right * heading.y - view.up * heading.x) * half,
                           (view.right * heading.x + view.up * heading.y) * halfLength,
                           lerp(startColor, endColor, life));
    }
}

}  // namespace adeda

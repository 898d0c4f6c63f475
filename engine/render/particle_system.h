#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace adeda {

/// Sprites that leave its object along the forward axis and face the camera. They are only for the eye: they
/// move in frames that are drawn, and use random numbers of their own.
class ParticleSystem : public Renderer {
public:
    bool emitting = true;
    float emissionRate = 20;  ///< a second
    int burst = 0;            ///< emitted at once on each enabling
    int maxParticles = 64;

    // Each particle draws its own value between x and y.
    Vec2 lifetime{0.6f, 1};     ///< seconds
    Vec2 speed{1, 2};           ///< m/s
    Vec2 size{0.3f, 0.5f};      ///< metres across at birth, times the object's scale
    float spread = 20;          ///< degrees off the forward axis; 180 for all directions
    float radius = 0;           ///< of the ball in which they are born
    float growth = 1;           ///< the size at death over that at birth
    float gravity = 0;          ///< m/s² downward
    float drag = 0;             ///< per second
    float inheritedMotion = 0;  ///< share of the object's velocity that they start with
    float stretch = 0;          ///< seconds of its own motion by which each is drawn out into a streak
    Color startColor = kWhite;
    Color endColor{1, 1, 1, 0};

    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Bounds bounds() const override { return bounds_; }

    void storedFields(Fields& f) override {
        Renderer::storedFields(f);
        f(emitting, emissionRate, burst, maxParticles, lifetime, speed, size, spread, radius, growth, gravity,
          drag, inheritedMotion, stretch, startColor, endColor);
    }
    void onEnable() override;
    void onDisable() override;
    void buildGeometry(const render::View& view, render::Geometry& geometry) const override;
    /// For the engine: moves every running system on.
    static void advanceAll(float seconds);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 carried;  ///< the part of the velocity that came from the object
        float size = 0;
        float turn = 0;  ///< radians
        float age = 0;
        float lifetime = 0;
    };

    void advance(float seconds);
    float scale() const;
    void spawn(Vec3 position, Vec3 objectVelocity, float age);

    std::vector<Particle> particles_;
    Bounds bounds_;
    Random random_;
    std::optional<Vec3> lastPosition_;
    float owed_ = 0;   ///< particles, under one
    int waiting_ = 0;  ///< asked for at once
};

}  // namespace adeda

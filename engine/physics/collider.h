#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace adeda {

class Rigidbody;
namespace physics {
class Geometry;
class Shape;
}  // namespace physics

/// A shape that is solid, or a trigger that only notices. It belongs to the nearest Rigidbody at or above its
/// object; with none it is part of the static world. It follows its object's pose, scale and layer.
class Collider : public Component {
public:
    ~Collider() override;

    /// The frictions of two colliders multiply; of their bounces the larger counts.
    float friction = 0.7f;
    float bounce = 0;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// Null for a static collider.
    Handle<Rigidbody> body() const;
    /// In world space.
    Bounds bounds() const { return localBounds().transformed(object().worldMatrix()); }
    virtual Bounds localBounds() const = 0;

    void storedFields(Fields& f) override { f(friction, bounce, trigger_); }
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged(bool reparented) override;

protected:
    Collider();
    void geometryChanged();

private:
    friend class physics::Shape;
    /// At the given size of the object. Null when there is nothing to touch.
    virtual std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const = 0;

    bool trigger_ = false;
    std::unique_ptr<physics::Shape> shape_;
};

}  // namespace adeda

// The kinds of collider. Sizes are in the object's own space, before its scale.
#pragma once

#include "engine/physics/collider.h"

namespace adeda {

class Mesh;

class BoxCollider : public Collider {
public:
    Vec3 centre() const { return centre_; }
    void setCentre(Vec3 centre);
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    /// The radius of its edges and corners. A rounded box glances off what a sharp one would catch on.
    void setRounding(float radius);

    Bounds localBounds() const override { return Bounds::around(centre_, size_); }
    void storedFields(Fields& f) override {
        Collider::storedFields(f);
        f(centre_, size_, rounding_);
    }

private:
    std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const override;

    Vec3 centre_;
    Vec3 size_ = kOne;
    float rounding_ = 0;
};

class SphereCollider : public Collider {
public:
    Vec3 centre() const { return centre_; }
    void setCentre(Vec3 centre);
    float radius() const { return radius_; }
    void setRadius(float radius);

    Bounds localBounds() const override { return Bounds::around(centre_, Vec3(2 * radius_)); }
    void storedFields(Fields& f) override {
        Collider::storedFields(f);
        f(centre_, radius_);
    }

private:
    std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const override;

    Vec3 centre_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 centre() const { return centre_; }
    void setCentre(Vec3 centre);
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// From tip to tip.
    float height() const { return height_; }
    void setHeight(float height);
    Axis axis() const { return axis_; }
    void setAxis(Axis axis);

    Bounds localBounds() const override;
    void storedFields(Fields& f) override {
        Collider::storedFields(f);
        f(centre_, radius_, height_, axis_);
    }

private:
    std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const override;

    Vec3 centre_;
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::Y;
};

/// The triangles of a mesh, solid from both sides. Two such colliders never meet, so one that is to tumble
/// must be convex.
class MeshCollider : public Collider {
public:
    const Ref<Mesh>& mesh() const { return mesh_; }
    /// Takes the mesh as it is now: set it again after editing it.
    void setMesh(Ref<Mesh> mesh);
    /// The hull around the mesh, in place of its triangles.
    bool isConvex() const { return convex_; }
    void setConvex(bool convex);

    Bounds localBounds() const override;
    void storedFields(Fields& f) override {
        Collider::storedFields(f);
        f(mesh_, convex_);
    }

private:
    std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const override;

    Ref<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace adeda

#pragma once

#include <vector>

#include "engine/physics/contacts.h"

namespace adeda {

class Mesh;
class MeshRenderer;

/// Dents the bodywork where the car on its object is hit. It changes the looks only.
class CarDamage : public Component, public ContactListener {
public:
    std::vector<Handle<MeshRenderer>> panels;
    float minImpactSpeed = 7;     ///< m/s
    float dentPerSpeed = 0.008f;  ///< m for each m/s above that
    float dentRadius = 1.1f;      ///< m
    float maxDent = 0.22f;        ///< m, however many hits

    bool isDamaged() const { return !undamaged_.empty(); }
    void repair();

    void storedFields(Fields& f) override { f(panels, minImpactSpeed, dentPerSpeed, dentRadius, maxDent); }
    void onContactBegin(const Collision& collision) override;

private:
    void takeOwnMeshes();
    void dent(MeshRenderer& panel, const Mesh& undamaged, Vec3 point, Vec3 push) const;

    /// The shared mesh of each panel, while the panels show dented copies.
    std::vector<Ref<Mesh>> undamaged_;
};

}  // namespace adeda

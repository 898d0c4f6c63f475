#pragma once

#include "world/deform/deformer.h"

namespace adeda {

/// Soft ground that ripples in rings round whatever moves over it.
class MudDamage : public Deformer {
public:
    MudDamage();

    float outerMultiplier = 0.5f;  ///< the ripple's height
    float outerRipples = 2;
    float outerRadius = 1;        ///< m
    float deformCenterCheck = 4;  ///< m from a mesh's object, beyond which a contact is not looked at

    void storedFields(Fields& f) override {
        Deformer::storedFields(f);
        f(outerMultiplier, outerRipples, outerRadius, deformCenterCheck);
    }
    void onContactStay(const Collision& collision) override;

protected:
    bool meshIsnearAContact(const Collision& collision, const SceneObject& space) const override;
    bool meshesIgnoreOwnWheels() const override { return false; }
    bool displace(Vec3& vertex, Vec3 point, Vec3 hit) const override;
    void colliderFailed(const MeshCollider& collider, std::string_view why) const override;

private:
    bool flipFlop = false;  ///< only every second lasting contact ripples
};

}  // namespace adeda

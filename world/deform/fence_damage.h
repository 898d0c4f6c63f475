#pragma once

#include "world/deform/deformer.h"

namespace adeda {

/// A fence that is dented along the line of each hit.
class FenceDamage : public Deformer {
public:
    bool allDamageInwards = false;  ///< dents towards each mesh's origin instead

    /// Goes all the way back to rest in the next frame, and then carries on as before.
    void DoTempBounce();

    void storedFields(Fields& f) override {
        Deformer::storedFields(f);
        f(allDamageInwards);
    }
    void onFrame() override;

protected:
    bool displace(Vec3& vertex, Vec3 point, Vec3 hit) const override;

private:
    bool tempBounce = false;
    bool old_m_doBounce = false;
    bool old_m_sleep = false;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A prop that spins.
class RotateMe : public Component {
public:
    Vec3 spinnyVec{0, 4.28f, 0};  ///< degrees a second

    void storedFields(Fields& f) override { f(spinnyVec); }
    void onFrame() override;

private:
    std::optional<Vec3> angles_;
    Quat written_;  ///< tells when something else has turned the object
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A prop that spins.
class RotateMe : public Component {
public:
    Vec3 spinnyVec{0, 4.28f, 0};  ///< degrees a second

    void storedFields(Fields& f) override { f(spinnyVec); }
    void onFrame() override;
};

}  // namespace adeda

#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace adeda {

/// The glare round a lamp. It needs no material, and whatever stands in front of it hides it.
class LensFlare : public Component {
public:
    Color color = kWhite;
    float brightness = 1;  ///< 0 is off; it both grows and brightens up to 1
    float size = 1.2f;     ///< metres across at brightness 1

    static const std::vector<LensFlare*>& running();

    void storedFields(Fields& f) override { f(color, brightness, size); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace adeda

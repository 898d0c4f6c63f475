#pragma once

#include "engine/render/planar_mirror.h"

namespace adeda {

/// A polished floor. Its sharpness follows the quality level, and screens that cover it switch it off.
class MirrorReflection : public PlanarMirror {
public:
    static inline bool temporaryDisable = false;

    void onLateFrame() override;
};

}  // namespace adeda

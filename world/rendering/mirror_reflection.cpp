/*
 * On each late frame, stops reflecting while temporaryDisable is set and picks 256 pixels for low
 * quality, 1024 otherwise.
 */
#include "world/rendering/mirror_reflection.h"

#include "ui/screens/moo_detect.h"

namespace adeda {
namespace {

// Pixels across.
constexpr int kSharpSize = 1024;
constexpr int kCoarseSize = 256;

}  // namespace

ADEDA_COMPONENT(MirrorReflection);

void MirrorReflection::onLateFrame() {
    reflecting = !temporaryDisable;
    textureSize = Moo_Detect::qualityLevel == Moo_Detect::kLow ? kCoarseSize : kSharpSize;
}

}  // namespace adeda

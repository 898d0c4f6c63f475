#include "world/scenery/rotate_me.h"

namespace adeda {

ADEDA_COMPONENT(RotateMe);

void RotateMe::onFrame() {
    // Angles read back from a rotation fold over at a pitch of 90 degrees, where a pitching prop would stick.
    if (!angles_ || object().localRotation() != written_) angles_ = object().localEulerAngles();
    angles_ = glm::mod(*angles_ + spinnyVec * time::delta(), 360.0f);
    object().setLocalEulerAngles(*angles_);
    written_ = object().localRotation();
}

}  // namespace adeda

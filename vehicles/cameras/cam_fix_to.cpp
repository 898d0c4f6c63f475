/*
 * Copies the pose of `Pos` onto its own object each late frame, if set.
 */
#include "vehicles/cameras/cam_fix_to.h"

namespace adeda {

ADEDA_COMPONENT(CamFixTo);

void CamFixTo::onLateFrame() {
    if (Pos) object().setPose(Pos->position(), Pos->rotation());
}

}  // namespace adeda

/*
 * Publishes the camera through `self`; a later one replaces it.
 */
#include "vehicles/cameras/garage_camera.h"

namespace adeda {

ADEDA_COMPONENT(GarageCamera);

void GarageCamera::onCreate() {
    self = this;
}

}  // namespace adeda

/*
 * Removes authoring aids from the running scene.
 */
#include "world/scenery/editor_aids.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace adeda {

ADEDA_COMPONENT(HideMesh);
ADEDA_COMPONENT(KSwitch);
ADEDA_COMPONENT(RotateToPlayer);

void HideMesh::onFirstFrame() {
    if (const Handle<Light> light = get<Light>()) light->setEnabled(false);
    destroyNow(get<Renderer>());
    // Goes last, since the lookups above are made through this component.
    destroyNow(this);
}

void KSwitch::onFrame() {
    // The flag is static, so setting it once removes the object of every running KSwitch.
    if (doSwich) destroyNow(object());
}

}  // namespace adeda

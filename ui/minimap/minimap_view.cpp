/*
 * Switches the minimap camera's object on while this view gets frames, and off when the view is
 * disabled.
 */
#include "ui/minimap/minimap_view.h"

#include "ui/minimap/minimap_camera.h"

namespace adeda {

ADEDA_COMPONENT(MinimapView);

namespace {

void runCamera(bool run) {
    const Handle<MinimapCamera> camera = MinimapCamera::Instance;
    if (camera && camera->object().activeSelf() != run) camera->object().setActive(run);
}

}  // namespace

void MinimapView::onFrame() {
    // Repeated each frame, because the camera may not exist yet at the first one.
    runCamera(true);
}

void MinimapView::onDisable() {
    runCamera(false);
}

}  // namespace adeda

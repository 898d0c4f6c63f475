/*
 * Swaps materials around one camera's render. Switches register themselves in a shared static list
 * on creation, and the switcher sends them all low before the render and high after it.
 */
#include "world/rendering/material_switcher.h"

#include "engine/base/lists.h"
#include "engine/render/renderer.h"

namespace adeda {

ADEDA_COMPONENT(MaterialSwitch);
ADEDA_COMPONENT(MaterialSwitcher);

void MaterialSwitch::onCreate() {
    // Remembered once, at creation; goHigh puts this material back over any assigned to the
    // renderer later.
    if (const Handle<Renderer> renderer = get<Renderer>()) defaultMaterial = renderer->sharedMaterial;
    MaterialSwitcher::AddSwitch(this);
}

void MaterialSwitch::goLow() {
    wear(lowMaterial);
}

void MaterialSwitch::goHigh() {
    wear(defaultMaterial);
}

void MaterialSwitch::wear(const Ref<Material>& material) {
    if (const Handle<Renderer> renderer = get<Renderer>()) renderer->sharedMaterial = material;
}

void MaterialSwitcher::AddSwitch(Handle<MaterialSwitch> inSwitch) {
    if (!holds(switchList, inSwitch)) switchList.push_back(inSwitch);
}

void MaterialSwitcher::onFirstFrame() {
    self = this;
}

void MaterialSwitcher::onBeforeRender(Camera&) {
    switchAll(&MaterialSwitch::goLow);
}

void MaterialSwitcher::onAfterRender(Camera&) {
    switchAll(&MaterialSwitch::goHigh);
}

void MaterialSwitcher::switchAll(void (MaterialSwitch::*go)()) const {
    // Tested before and after the render, so clearing the flag between the two would leave the low
    // materials on.
    if (!switcherEnabled) return;
    for (const Handle<MaterialSwitch>& entry : switchList) {
        if (entry) (*entry.*go)();
    }
}

}  // namespace adeda

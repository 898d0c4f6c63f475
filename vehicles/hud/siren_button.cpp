/*
 * Looks up the shared sirens anew each late frame and on each press; hiding changes only the
 * alpha, so onPress tests for the sirens itself and ignores releases.
 */
#include "vehicles/hud/siren_button.h"

#include "engine/uikit/sprite_widget.h"
#include "vehicles/parts/police_sirens.h"

namespace adeda {

ADEDA_COMPONENT(sirenButton);

void sirenButton::onCreate() {
    spritey = get<SpriteWidget>();
}

void sirenButton::onLateFrame() {
    const float alpha = policeSirens::Instance ? 1 : 0;
    if (spritey && spritey->alpha() != alpha) spritey->setAlpha(alpha);
}

void sirenButton::onPress(bool pressed) {
    if (pressed && policeSirens::Instance) policeSirens::Instance->ToggleSirens();
}

}  // namespace adeda

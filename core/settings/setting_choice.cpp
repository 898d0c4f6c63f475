/*
 * Finds the button's widget once, then recolours it on every physics step, so a change made
 * elsewhere shows without a notification.
 */
#include "core/settings/setting_choice.h"

#include "engine/uikit/widget.h"

namespace adeda {

constexpr Color kChosenYellow{1, 0.92f, 0.016f, 1};

void SettingChoice::onFirstFrame() {
    myWidget = get<Widget>();
}

void SettingChoice::onPhysicsStep() {
    object().setLocalScale(kOne);
    if (myWidget) myWidget->setColor(isInForce() ? kChosenYellow : kWhite);
}

}  // namespace adeda

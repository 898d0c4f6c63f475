/*
 * onClick() tries its routes in a fixed order, so a target wins even over a "global_" string. Only
 * the last route uses sendUpwards(), which finds the menu and messages that menu's object.
 */
#include "ui/menus/moo_button.h"

#include "core/screen_manager.h"
#include "engine/base/log.h"
#include "ui/menus/moo_menu.h"

namespace adeda {

ADEDA_COMPONENT(MooButton);

void MooButton::onClick() {
    if (targetObject && useString) {
        targetObject->send(functionString, myString);
    } else if (targetObject) {
        // With a target the number goes out under intFunctionString; sendUpwards() uses
        // functionString for text and number alike.
        targetObject->send(intFunctionString, myInt);
    } else if (myString.starts_with("global_")) {
        Screen_Manager::ProcessClick(myString);
    } else {
        sendUpwards(object(), myString, myInt, useString);
    }
}

void MooButton::sendUpwards(Handle<SceneObject> go, const std::string& buttonString, int intVal,
                            bool sendString) {
    if (!go) return;
    const Handle<MooMenu> menu = go->getInParents<MooMenu>();
    // Without a menu above, the click is logged and dropped.
    if (!menu) return log::info("message went nowhere: " + buttonString);
    const MessageArgument argument = sendString ? MessageArgument(buttonString) : MessageArgument(intVal);
    menu->object().send(functionString, argument, Receiver::Optional);
}

}  // namespace adeda

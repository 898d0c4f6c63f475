#pragma once

#include <string>

#include "engine/uikit/listeners.h"
#include "ui/menus/moo_base.h"

namespace adeda {

/// Turns a click into a message: to its target if it has one, to the screen manager for a string that begins
/// "global_", and otherwise to the nearest menu above it. A button that sends its number needs a target.
class MooButton : public MooBase, public ClickListener {
public:
    Handle<SceneObject> targetObject;
    std::string myString = "btn_test";
    int myInt = 0;
    bool useString = true;
    std::string functionString = "buttonPressed";
    std::string intFunctionString = "setCar";

    void sendUpwards(Handle<SceneObject> go, const std::string& buttonString, int intVal, bool sendString);

    void storedFields(Fields& f) override {
        f(targetObject, myString, myInt, useString, functionString, intFunctionString);
    }
    void onClick() override;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

class Widget;

/// A button that stands for one value of a setting. It tints the widget on its own object yellow while that
/// value is in force and white otherwise, so a row of them acts as a radio group.
class SettingChoice : public Component, public ClickListener {
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;

protected:
    virtual bool isInForce() const = 0;

private:
    Handle<Widget> myWidget;
};

}  // namespace adeda

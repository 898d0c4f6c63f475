#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

/// A button of the quit dialog.
class Backscreen_Handler : public Component, public ClickListener {
public:
    enum class buttons { no, yes, rate };

    buttons button = buttons::no;

    void storedFields(Fields& f) override { f(button); }
    void onClick() override;
};

}  // namespace adeda

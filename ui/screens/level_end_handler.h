#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

/// A button of the dialog that "btn_levelend" opens.
class LevelEndHandler : public Component, public ClickListener {
public:
    /// Goes to the garage; otherwise it only closes the dialog.
    bool confirms = false;

    void onClick() override;
    void storedFields(Fields& f) override { f(confirms); }
};

}  // namespace adeda

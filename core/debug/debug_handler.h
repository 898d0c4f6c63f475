#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace adeda {

/// The target of the testers' buttons "clear_settings", "unlock_all", "add_distance" and "sub_distance".
class DebugHandler : public Component {
public:
    void buttonPressed(std::string_view inString);
    void onMessage(Message& m) override;
};

}  // namespace adeda

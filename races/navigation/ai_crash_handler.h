#pragma once

#include "engine/scene/component.h"

namespace adeda {

class AIHandler;

/// Ties a vehicle's body to its driver. The driver takes no notice of contacts: its stuck watch copes with
/// them.
class AICrashHandler : public Component {
public:
    Handle<AIHandler> SelfAIHandler;

    void storedFields(Fields& f) override { f(SelfAIHandler); }
};

}  // namespace adeda

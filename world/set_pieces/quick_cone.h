#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

/// A traffic cone with no body: when the player drives through it, a flying cone takes its place.
class QuickCone : public Component, public TriggerListener {
public:
    /// -0.5..0.5.
    static float rv();

    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

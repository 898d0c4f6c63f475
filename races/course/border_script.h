#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

/// On an out-of-bounds trigger: a race car that enters it has crashed.
class BorderScript : public Component, public TriggerListener {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

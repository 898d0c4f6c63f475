#pragma once

#include "core/poolable.h"
#include "engine/physics/contacts.h"

namespace adeda {

/// Hidden until the player's vehicle sets it off, which happens once.
class Mine : public Poolable, public TriggerListener {
public:
    bool asploded = false;

    void resetPoolable() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

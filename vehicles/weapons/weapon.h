#pragma once

#include "core/poolable.h"

namespace adeda {

class Collider;
class Motorcycle_Controller;

/// A pooled thing that a race car holds and then lets go. From then on it looks after itself.
class Weapon : public Poolable {
public:
    /// `inTarget` may be null.
    virtual void deploy(Handle<Motorcycle_Controller> /*inTarget*/,
                        Handle<Motorcycle_Controller> /*inLaunchedBy*/) {}
    /// Resets a copy that the pool handed out fresh.
    virtual void startUp();
    bool isNearPlayer() const;

    void onFirstFrame() override { startUp(); }

protected:
    /// The vehicle that has this collider as a direct child.
    static Handle<Motorcycle_Controller> vehicleOf(const Collider& collider);

    bool initialised = false;  ///< no further reset is needed before the launch
};

}  // namespace adeda

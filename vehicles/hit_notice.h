// How a team vehicle tells the running mission of what it runs into.
#pragma once

#include "engine/base/handle.h"

namespace adeda {

struct Collision;
class Motorcycle_Controller;

/// One per vehicle, on whichever part hears its contacts: the motorbike's control or the car's hub.
class HitNotice {
public:
    /// Passes the hit on at most once per interval. Only a hit the mission made use of starts the next
    /// interval, so a graze it refused cannot hide the ram that follows.
    void heard(Handle<Motorcycle_Controller> vehicle, const Collision& collision);

private:
    double lastUsedHit = 0;  ///< game time, s
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// The base of a pooled template's root component. The object must keep its name, by which it finds its pool.
class Poolable : public Component {
public:
    /// Called on whatever comes out of a pool; a copy loaded afresh relies on its first frame instead.
    virtual void resetPoolable() {}
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

class MooMenu;

/// A component that belongs to the nearest menu above it and hears of that menu's changes.
class MooBase : public Component {
public:
    bool gotParent = false;
    Handle<MooMenu> parentMenu;

    virtual void parentPoppingUp() {}
    virtual void parentPoppingDown(bool /*forced*/) {}
    virtual void parentPoppedUp() {}
    virtual void parentPoppedDown() {}

    void onCreate() override;
};

}  // namespace adeda

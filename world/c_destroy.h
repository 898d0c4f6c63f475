#pragma once

#include "world/c_object.h"

namespace adeda {

/// Debris: it has no start to go back to, so a reset destroys it.
class CDestroy : public CObject {
public:
    void startUp() override;
    void ResetObject() override;
};

}  // namespace adeda

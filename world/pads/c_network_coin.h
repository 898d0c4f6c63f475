#pragma once

#include "world/c_object.h"

namespace adeda {

/// A coin that hides while a mission runs.
class CNetworkCoin : public CObject {
public:
    bool secondaryCheck() override;

protected:
    bool isDynamicKind() const override { return true; }
};

}  // namespace adeda

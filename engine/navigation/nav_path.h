#pragma once

#include <vector>

#include "engine/base/math.h"

namespace adeda {

struct NavPath {
    /// A partial path ends as near to the destination as one can get.
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;  ///< from the start to the end, both included

    bool isComplete() const { return status == Status::Complete; }
};

}  // namespace adeda

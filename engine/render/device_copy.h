#pragma once

#include <memory>

namespace adeda {

/// What the graphics device holds of an asset. It is made on the first draw, and a copied asset starts
/// without.
class DeviceCopy {
public:
    struct Data {
        virtual ~Data() = default;
        /// Frees the device's memory, if the copy can be made again.
        virtual void evict() = 0;

        int idleFrames = 0;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) = delete;

    std::shared_ptr<Data> data;
};

}  // namespace adeda

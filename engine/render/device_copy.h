#pragma once

#include <memory>

namespace adeda {

/// What the graphics device holds of an asset. It is made on the first draw, and a copied asset starts
/// without.
class DeviceCopy {
public:
    struct Data {
        virtual ~Data() = default;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) = delete;

    template <class T>
    T& as() {
        if (!data_) data_ = std::make_unique<T>();
        return static_cast<T&>(*data_);
    }

private:
    std::unique_ptr<Data> data_;
};

}  // namespace adeda

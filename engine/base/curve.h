#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

/// An authored function of one number: cubic pieces between keys, level beyond the ends, 0 without keys.
class Curve {
public:
    struct Key {
        static constexpr bool kPlainData = true;
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// Keys in order of time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
    static Curve constant(float value);
    /// Straight lines through the points (time, value).
    static Curve linear(std::initializer_list<Vec2> points);
    /// A smooth line through the points (time, value).
    static Curve smooth(std::initializer_list<Vec2> points);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    void storedFields(Fields& f) { f(keys_); }

private:
    std::vector<Key> keys_;
};

}  // namespace adeda

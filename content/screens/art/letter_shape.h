#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/lettering.h"

namespace adeda::content {

/// The outline of one character, in ems from the pen on the baseline, with Y upwards.
class LetterShape {
public:
    static constexpr float kCapHeight = 0.727f;

    LetterShape(const std::string& character, Typeface face);

    float advance() const { return advance_; }
    /// Empty for a space.
    const Rect& ink() const { return ink_; }
    /// To the outline: positive inside the letter.
    float signedDistance(Vec2 point) const;
    /// The narrowest clear space between this letter and the next, set without kerning.
    float gapBefore(const LetterShape& next) const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
        /// The x at which it passes that height.
        std::optional<float> crossing(float y) const;
    };
    struct Span {
        float left = INFINITY;
        float right = -INFINITY;
    };

    void measureRows();

    std::vector<Edge> edges_;
    std::vector<Span> rows_;  ///< from the baseline to the top of the capitals
    Rect ink_;
    float advance_ = 0;
};

}  // namespace adeda::content

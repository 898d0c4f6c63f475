// Flat drawing over the cameras' picture. Positions are screen pixels from the bottom left corner.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace adeda {

class Texture;

struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    /// Of a distance field: the alpha at which the shape ends. A lower one fattens it, as for an outline.
    float edge = 0.5f;
};

struct QuadStyle {
    const Texture* texture = nullptr;  ///< must outlive the frame; null for plain colour
    bool distanceField = false;        ///< the texture's alpha is a distance, drawn with a crisp edge
    bool additive = false;
    std::optional<Rect> clip;

    bool operator==(const QuadStyle&) const = default;
};

/// Quads that look as if drawn in the order in which they are added. Those of one style share a draw call
/// unless something added in between overlaps them.
class QuadBatch {
public:
    struct Run {
        QuadStyle style;
        std::vector<QuadVertex> corners;
        std::vector<Rect> areas;
    };

    /// Four corners for each quad, in order round it; repeat the last for a triangle. Add a widget at a time.
    void add(std::span<const QuadVertex> corners, const QuadStyle& style);
    void addRect(const Rect& area, Color color, const QuadStyle& style = {}, const Rect& uv = {0, 0, 1, 1});

    /// One for each draw call.
    std::span<const Run> runs() const { return {runs_.data(), runCount_}; }
    void clear() { runCount_ = 0; }

private:
    Run& runFor(const QuadStyle& style, const Rect& area);

    std::vector<Run> runs_;  ///< those past the count keep their memory for the next frame
    std::size_t runCount_ = 0;
};

namespace render {

/// `paint` is called after the cameras and before the immediate-mode GUI, in every frame that is drawn.
void addPainter(std::function<void(QuadBatch&)> paint);

}  // namespace render
}  // namespace adeda

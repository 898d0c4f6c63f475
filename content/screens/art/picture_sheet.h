#pragma once

#include <vector>

#include "content/kit/canvas.h"
#include "engine/render/texture.h"

namespace adeda::content {

/// Hands out places on a sheet of fixed width, row by row. Give it the tallest pictures first.
class SheetPacker {
public:
    SheetPacker(int width, int gap) : width_(width), gap_(gap), x_(gap), y_(gap) {}

    /// The corner nearest the origin.
    glm::ivec2 place(glm::ivec2 size);
    int height() const;

private:
    int width_;
    int gap_;
    int x_;
    int y_;
    int rowHeight_ = 0;
};

/// A clamped texture of the canvas, with straight alpha. Clear pixels take the colour of the nearest drawn
/// ones, so that filtering leaves no dark fringe.
Ref<Texture> interfaceTexture(Canvas& canvas);

}  // namespace adeda::content

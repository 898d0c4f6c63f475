#pragma once

#include <string_view>

namespace adeda::render::glsl {

/// The two stages of a program, with `VARYING` for what passes between them.
struct Source {
    std::string_view shared;
    std::string_view vertex;
    std::string_view fragment;
    bool readsLighting = false;
};

// These come before each source: the block that PassUniforms fills, then the attributes and the sky's
// colours.
extern const std::string_view kPassBlock;
extern const std::string_view kPrelude;

extern const Source kSurface;
extern const Source kShadowCaster;
extern const Source kSky;
extern const Source kOverlay;
extern const Source kEdgeSmoothing;

}  // namespace adeda::render::glsl

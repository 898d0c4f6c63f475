// The drawing as a whole. Until `start` nothing is drawn, and all else in this folder works just the same.
#pragma once

#include <string>

#include "engine/base/asset.h"

namespace adeda {

class Material;
class Texture;

namespace render {

/// Joins the frame loop.
void install();
/// Turns drawing on. An OpenGL ES 3 context must be current from here to `stop`.
void start();
void stop();
bool isDrawing();
/// While suspended, frames leave the picture as it is, but particles and trails keep up.
void setSuspended(bool suspended);
/// Waits until the device has drawn everything, for timing a frame.
void finish();

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int programs = 0;  ///< that the driver holds compiled
};
/// Of the latest frame, with its shadow maps, mirrors and overlay.
FrameStats stats();

/// The frame as drawn so far, so take it at the frame's end and before it is presented. Black while nothing
/// is drawn.
Ref<Texture> captureScreen();
/// Covers the view of the camera whose onAfterRender is running. Nothing, for a camera that was not drawn.
void drawFullScreenQuad(const Material& material);

/// On by default. Orthographic cameras never have fog.
bool fog();
void setFog(bool on);

/// 0 high, 1 medium, 2 low: sets the shadow maps, the smoothing of edges and the reach of draw distances.
int qualityLevel();
void setQualityLevel(int level);
/// How many times mip-mapped textures are halved.
int textureLimit();
void setTextureLimit(int halvings);

}  // namespace render
}  // namespace adeda

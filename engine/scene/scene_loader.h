// Private to the engine's scene layer.
#pragma once

namespace adeda::scene {

/// Reads the next slice of a requested scene, and swaps the scenes once it is whole.
void advanceLoad();
void abandonLoad();

}  // namespace adeda::scene

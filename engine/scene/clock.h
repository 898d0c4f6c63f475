// Private to the engine's scene layer: the writing side of time.h.
#pragma once

namespace adeda::time {

void beginFrame(double seconds);
/// Enters the next physics step if game time has reached its end.
bool beginStep();
void endStep();
void markSceneLoad();

}  // namespace adeda::time

#pragma once

namespace adeda::content {

/// Analytics, ads and cross-promotion, for the first scene. Their addresses come from the build's settings.
void addServices();

}  // namespace adeda::content

// Things that stand in more than one district. Each model stands on the origin with its front towards +Z.
#pragma once

#include "content/city/scenery/scenery.h"
#include "engine/base/random.h"

namespace adeda::content {

enum class Tree { round, blossom, pine, poplar, palm };

/// About 7 m tall and 40 triangles, each a little different.
Shape treeShape(Tree kind, Random& random);

Shape rock(float radius, Color color, Random& random);
Shape bush(float radius, Color color, Random& random);
Shape bench();
Shape parasol(Color color);
Shape flag(Color color, float height);
/// Without the face underneath, which is never seen.
Shape standingBox(float width, float height, float depth);
/// A board with lettering on its front, centred on the origin.
Shape signboard(const std::string& text, float letterHeight, Color board, Color letters);

}  // namespace adeda::content

// Things that stand in more than one district. Each model stands on the origin with its front towards +Z.
#pragma once

#include "content/city/scenery/scenery.h"
#include "engine/base/random.h"

namespace adeda::content {

enum class Tree { round, blossom, pine, poplar, palm };

struct TreeModel {
    Shape whole;  ///< about 7 m tall and 45 triangles
    Shape core;   ///< a few triangles that fit inside it, and stand for it from afar
};
/// Each a little different.
TreeModel treeModel(Tree kind, Random& random);

Shape rock(float radius, Color color, Random& random);
Shape bush(float radius, Color color, Random& random);
Shape floweringBush(float radius, Color flowers, Random& random);
Shape bench();
Shape parasol(Color color);
Shape flag(Color color, float height);
/// Without the face underneath, which is never seen.
Shape standingBox(float width, float height, float depth);
/// A board with lettering on its front, centred on the origin.
Shape signboard(const std::string& text, float letterHeight, Color board, Color letters);

}  // namespace adeda::content

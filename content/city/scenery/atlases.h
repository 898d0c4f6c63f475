// The city's three textures, as materials. Each call paints them anew.
#pragma once

#include "engine/base/asset.h"

namespace adeda {
class Material;
}

namespace adeda::content {

/// The 3 x 3 road atlas (see RoadUVs). Its cells are equally grey on average and vertices give them their
/// colour, so that no cell tints its neighbours in the distance.
Ref<Material> roadMaterial();
/// The 8 x 8 building atlas (see HouseUVs and Facade).
Ref<Material> buildingMaterial();
/// A faint grain that tiles, for grass and sand.
Ref<Material> groundMaterial();

}  // namespace adeda::content

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Mesh;

/// A help marker that cycles through its meshes, faces the camera, and goes blank during a mission.
class MeshFlasher : public Component {
public:
    std::vector<Ref<Mesh>> flashMeshes;

    int helpMeshState = 0;  ///< the mesh shown; -1 while blank
    double nextTimeUpdate = -1;

    void storedFields(Fields& f) override { f(flashMeshes); }
    void onFrame() override;
};

}  // namespace adeda

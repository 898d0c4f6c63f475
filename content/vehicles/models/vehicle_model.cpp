/*
 * Creates a piece under the vehicle's root, where its stored pose applies, then hands it to a
 * deeper parent.
 */
#include "content/vehicles/models/vehicle_model.h"

namespace adeda::content {

Handle<SceneObject> addPiece(Handle<SceneObject> parent, Handle<SceneObject> vehicle, const Piece& piece) {
    const Handle<SceneObject> object =
        addMesh(vehicle, piece.name, piece.mesh, piece.material, piece.position, piece.rotation);
    // Keeping the world pose leaves it in place whatever the new parent's own offset.
    if (parent != vehicle) object->setParent(parent, Keep::WorldPose);
    return object;
}

}  // namespace adeda::content

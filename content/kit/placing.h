#pragma once

#include <string>

#include "content/kit/materials.h"
#include "content/kit/shape.h"
#include "engine/scene/scene_object.h"

namespace adeda {
class MeshRenderer;
}

namespace adeda::content {

// A new child (a root, without a parent) that shows the shape. To place one thing many times, make its
// mesh once and use addMesh: the copies are then drawn together.
Handle<SceneObject> addShape(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                             Ref<Material> material = materials::matte(), Vec3 position = kZero,
                             Quat rotation = kNoRotation);
Handle<SceneObject> addMesh(Handle<SceneObject> parent, const std::string& name, Ref<Mesh> mesh,
                            Ref<Material> material = materials::matte(), Vec3 position = kZero,
                            Quat rotation = kNoRotation);

// Makes an existing object show the mesh.
Handle<MeshRenderer> showMesh(Handle<SceneObject> object, Ref<Mesh> mesh,
                              Ref<Material> material = materials::matte());

}  // namespace adeda::content

/*
 * Puts shapes and meshes into the scene as objects. A shape is first made into a mesh, the object
 * is created under its parent or as a root, and a renderer on it is then given the mesh and the
 * material.
 */
#include "content/kit/placing.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace adeda::content {

Handle<SceneObject> addShape(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                             Ref<Material> material, Vec3 position, Quat rotation) {
    // The name serves both the mesh and the object.
    return addMesh(parent, name, shape.mesh(name), std::move(material), position, rotation);
}

Handle<SceneObject> addMesh(Handle<SceneObject> parent, const std::string& name, Ref<Mesh> mesh,
                            Ref<Material> material, Vec3 position, Quat rotation) {
    const Handle<SceneObject> object =
        parent ? parent->addChild(name, position, rotation) : scene::create(name, position, rotation);
    // The renderer's handle is dropped here; call showMesh() directly where it is needed.
    showMesh(object, std::move(mesh), std::move(material));
    return object;
}

Handle<MeshRenderer> showMesh(Handle<SceneObject> object, Ref<Mesh> mesh, Ref<Material> material) {
    // Reuses a renderer that is already there, so a second call swaps the mesh and material
    // instead of adding another renderer.
    const Handle<MeshRenderer> renderer = object->getOrAdd<MeshRenderer>();
    renderer->sharedMesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
    return renderer;
}

}  // namespace adeda::content

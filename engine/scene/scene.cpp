/*
 * Creates root objects and searches the scene by walking down from its roots. The single-result
 * searches stop at the first match, while the others gather handles to whole trees and then filter
 * or count them. Nothing is cached, so each call sees the scene as it is at that moment and pays
 * for the walk.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"

namespace adeda::scene {
namespace {

template <class Test>
Handle<SceneObject> firstActive(SceneObject& object, const Test& test) {
    // Returning before the children are looked at hides everything below an inactive object, even
    // children that are active themselves.
    if (!object.activeSelf()) return {};
    if (test(object)) return object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (const Handle<SceneObject> found = firstActive(*object.child(i), test)) return found;
    }
    return {};
}

template <class Test>
Handle<SceneObject> firstActive(const Test& test) {
    for (SceneObject* root : Lifecycle::sceneRoots()) {
        if (const Handle<SceneObject> found = firstActive(*root, test)) return found;
    }
    return {};
}

}  // namespace

Handle<SceneObject> create(std::string name, Vec3 position, Quat rotation) {
    SceneObject& object = Lifecycle::make(std::move(name), Lifecycle::Origin::Play);
    // The pose is in place before the object is admitted to the scene.
    object.setLocalPose(position, rotation);
    Lifecycle::admit(object);
    return object;
}

std::vector<Handle<SceneObject>> roots(Inactive inactive) {
    std::vector<Handle<SceneObject>> found;
    for (SceneObject* root : Lifecycle::sceneRoots()) {
        if (root->activeSelf() || inactive == Inactive::Include) found.emplace_back(root);
    }
    return found;
}

std::vector<Handle<SceneObject>> allObjects(Inactive inactive) {
    std::vector<Handle<SceneObject>> found;
    // Trees are joined in root order: a root A with child B, followed by a root C, gives A, B, C.
    for (const Handle<SceneObject> root : roots(inactive)) {
        const std::vector<Handle<SceneObject>> tree = root->tree(inactive);
        found.insert(found.end(), tree.begin(), tree.end());
    }
    return found;
}

Handle<SceneObject> find(std::string_view name) {
    return firstActive([name](const SceneObject& object) { return object.name() == name; });
}

Handle<SceneObject> findWithTag(std::string_view tag) {
    return firstActive([tag](const SceneObject& object) { return object.hasTag(tag); });
}

std::vector<Handle<SceneObject>> findAllWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found = allObjects();
    std::erase_if(found, [tag](Handle<SceneObject> object) { return !object->hasTag(tag); });
    return found;
}

int objectCount() {
    // Builds the full list of handles just to count them.
    return static_cast<int>(allObjects(Inactive::Include).size());
}

}  // namespace adeda::scene

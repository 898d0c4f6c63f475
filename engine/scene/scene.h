// The scene in play: making and finding objects, and changing scenes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

/// A scene being read in the background.
struct SceneLoad {
    float progress = 0;  ///< 0..1, by bytes read
    bool isDone = false;
};

namespace scene {

/// A new, active, empty root object.
Handle<SceneObject> create(std::string name, Vec3 position = kZero, Quat rotation = kNoRotation);

// Searches see active objects only, in tree order. They walk the whole scene: keep them out of every frame.

std::vector<Handle<SceneObject>> roots(Inactive inactive = Inactive::Skip);
std::vector<Handle<SceneObject>> allObjects(Inactive inactive = Inactive::Skip);
Handle<SceneObject> find(std::string_view name);
Handle<SceneObject> findWithTag(std::string_view tag);
std::vector<Handle<SceneObject>> findAllWithTag(std::string_view tag);

template <class T>
Handle<T> findComponent() {
    for (const Handle<SceneObject> root : roots()) {
        if (const Handle<T> found = root->getInChildren<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Handle<T>> findComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> all;
    for (const Handle<SceneObject> root : roots(inactive)) {
        const std::vector<Handle<T>> found = root->getAllInChildren<T>(inactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Live objects in the scene, active or not.
int objectCount();

// A load replaces every root that is not kept across scenes. It happens between two frames, never under the
// caller's feet. An unknown scene is logged and changes nothing.

/// Whole, before the next frame.
void load(std::string_view name);
void load(int index);
/// A slice each frame, while the present scene plays on.
std::shared_ptr<const SceneLoad> loadInBackground(std::string_view name);
const std::string& currentName();
/// The place of the current scene in the build's list; 0 before any load.
int currentIndex();
/// The machine time that the last load itself took, for benchmarks.
double lastLoadMilliseconds();

}  // namespace scene
}  // namespace adeda

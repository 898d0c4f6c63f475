// Baked data by name. Whatever is loaded stays loaded, and is shared by all who ask for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"
#include "engine/scene/scene_object.h"

namespace adeda::resources {

/// Reads the folder's index and checks every file of it. Throws DataError naming the first bad one.
void mount(const std::string& folder);
/// Lets go of all that was loaded.
void unmount();

/// The root of a stored template, to hand to `instantiate`; null when there is none of that name.
Handle<SceneObject> loadTemplate(std::string_view name);
Ref<Asset> loadAsset(std::string_view name);
/// Null when there is no `T` of that name.
template <class T>
Ref<T> load(std::string_view name) {
    return loadAsset(name).as<T>();
}

/// Makes a template that has no file: an empty root outside the scene, to be filled in by the caller.
Handle<SceneObject> createTemplate(const std::string& name);
/// The name that `loadTemplate` knows this root by; empty for any other object.
std::string templateName(const SceneObject& root);

/// The build's scenes; the game starts with the first.
const std::vector<std::string>& sceneNames();

}  // namespace adeda::resources

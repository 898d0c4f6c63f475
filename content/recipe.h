// A recipe is a function that the bake runs to make some of the game's data:
//
//     ADEDA_RECIPE(cones) {
//         const Handle<SceneObject> cone = scene::create("cone_source");
//         cone->add<FlyingCone>()->sound = resource<AudioClip>("sounds/pop");
//         saveTemplate(cone);
//     }
//
// It works with the real objects, components and assets, but nothing is ever active: no life-cycle call runs,
// and searches must pass Inactive::Include or start from an object. Each recipe has a process of its own and
// knows the results of others by name only. It runs again when a source that it reaches through its includes
// changes (a header stands for the sources of its folder too, except in the game's folders), so keep slow
// recipes in folders that include little.
#pragma once

#include <string>

#include "engine/base/asset.h"
#include "engine/scene/scene.h"

namespace adeda::content {

/// Stores every root object made so far, and not yet saved, as one scene.
void saveScene(const std::string& name);
/// Stores the object's tree as a template of the object's name, and takes it out of the scene being built.
void saveTemplate(Handle<SceneObject> root);
/// Stores an asset in a file of its own. From then on, whatever uses it refers to that file.
void saveAsset(const std::string& name, const Ref<Asset>& asset);

/// Stands in a stored field for the named asset of any recipe. It is empty now: only the game sees the data.
template <class T>
Ref<T> resource(const std::string& name) {
    Ref<T> standIn = makeAsset<T>();
    standIn->resourceName = name;
    return standIn;
}
/// The same for a template.
Handle<SceneObject> templateNamed(const std::string& name);

/// Stops the bake, naming the object and the level rule that it breaks, unless `holds`.
void requireRule(bool holds, const std::string& objectName, const std::string& rule);
/// Where to write a by-product that the game does not load, such as a map for the documentation.
std::string byProductPath(const std::string& fileName);

struct Recipe {
    const char* name;
    const char* sourceFile;
    void (*run)();
};
bool registerRecipe(const Recipe& recipe);

#define ADEDA_RECIPE(name)                                                  \
    static void name##Recipe();                                             \
    [[maybe_unused]] static const bool name##Registered =                   \
        ::adeda::content::registerRecipe({#name, __FILE__, &name##Recipe}); \
    static void name##Recipe()

}  // namespace adeda::content

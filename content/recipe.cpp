/*
 * Gathers the recipes that register themselves during static initialisation and runs one of them
 * into a folder. While its function runs, the save calls encode objects or assets, write them to
 * files and add their names and the files they need to one shared result. That result is never
 * cleared, so a second run in the same process would also return what the first one made.
 */
#include <stdexcept>

#include "content/recipe_book.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"

namespace adeda::content {
namespace {

using storage::Kind;

// Every recipe reads the same wall clock, so that names stamped with the time (the road builder's meshes)
// come out the same in every build.
constexpr double kBakeClock = 1.8e9;  // s since 1970

std::string outputFolder;
RecipeResults results;

std::vector<Recipe>& recipes() {
    // Built at the first call, so a recipe can register from another source file's static
    // initialiser, whatever order those run in.
    static std::vector<Recipe> list;
    return list;
}

void save(Kind kind, const std::string& name, const storage::Payload& payload,
          std::vector<std::string>& made) {
    storage::writeFile(outputFolder + '/' + storage::fileName(kind, name), payload.bytes,
                       payload.leavableBytes);
    made.push_back(name);
    for (const std::string& file : payload.filesNeeded) {
        if (!holds(results.filesNeeded, file)) results.filesNeeded.push_back(file);
    }
}

}  // namespace

void saveScene(const std::string& name) {
    const std::vector<Handle<SceneObject>> roots = scene::roots(Inactive::Include);
    save(Kind::Scene, name, storage::encodeTrees(roots), results.made.scenes);
    // Empties the scene, so that the next save does not store the same roots again.
    Lifecycle::destroyScene();
}

void saveTemplate(Handle<SceneObject> root) {
    save(Kind::Template, root->name(), storage::encodeTrees({root}), results.made.templates);
    destroyNow(root);
}

void saveAsset(const std::string& name, const Ref<Asset>& asset) {
    save(Kind::Asset, name, storage::encodeAsset(*asset), results.made.assets);
    // Set only after encoding, so the file holds the asset's content and later users find a name
    // to refer to.
    asset->resourceName = name;
}

Handle<SceneObject> templateNamed(const std::string& name) {
    const Handle<SceneObject> known = resources::loadTemplate(name);
    return known ? known : resources::createTemplate(name);
}

void requireRule(bool holds, const std::string& objectName, const std::string& rule) {
    if (!holds) throw std::runtime_error('"' + objectName + "\" breaks a level rule: " + rule);
}

std::string byProductPath(const std::string& fileName) {
    const std::string folder = outputFolder + "/../by-products";
    files::makeFolder(folder);
    return folder + '/' + fileName;
}

bool registerRecipe(const Recipe& recipe) {
    recipes().push_back(recipe);
    return true;
}

std::vector<Recipe> allRecipes() {
    std::vector<Recipe> sorted = recipes();
    // Viewed as text, since comparing the bare pointers would order the recipes by address.
    std::ranges::sort(sorted, {}, [](const Recipe& recipe) { return std::string_view(recipe.name); });
    return sorted;
}

RecipeResults runRecipe(const Recipe& recipe, const std::string& folder) {
    outputFolder = folder;
    application::setStartTime(kBakeClock);
    Lifecycle::keepEverythingAsleep();
    guarded(recipe.run);
    // A logged error fails the recipe even if its function returned normally. Files that it saved
    // before then stay in the folder.
    if (log::errorCount() > 0) throw std::runtime_error("it logged errors");
    return results;
}

}  // namespace adeda::content

/*
 * Finds baked scenes, templates and assets by name in the mounted folder. The index read by mount
 * decides which names exist; loading looks first among what is already in memory, then in the
 * index, and only then opens a file. Asset references are held here, whereas templates are kept as
 * handles to trees that stand outside the scene.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/base/lists.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/storage.h"

namespace adeda {
namespace {

using storage::Kind;

std::string mountedFolder;
storage::Index contents;
// std::less<> lets a string_view be looked up without first building a string.
std::map<std::string, Handle<SceneObject>, std::less<>> templates;
std::map<std::string, Ref<Asset>, std::less<>> assets;

std::string pathOf(Kind kind, std::string_view name) {
    return mountedFolder + '/' + storage::fileName(kind, name);
}

std::unique_ptr<storage::TreeReader> openTrees(Kind kind, std::string_view name) {
    const std::string path = pathOf(kind, name);
    return std::make_unique<storage::TreeReader>(path, storage::readFileContents(path));
}

}  // namespace

// Defined here because the mounted folder is known only to this file.
std::unique_ptr<storage::TreeReader> storage::openScene(const std::string& name) {
    return openTrees(Kind::Scene, name);
}

namespace resources {

void mount(const std::string& folder) {
    // Set before the checks below, since pathOf builds each path from it.
    mountedFolder = folder;
    contents = storage::readIndex(folder);
    // A bad file is better found now than in the middle of a race.
    for (const std::string& name : contents.scenes) storage::verifyFile(pathOf(Kind::Scene, name));
    for (const std::string& name : contents.templates) storage::verifyFile(pathOf(Kind::Template, name));
    for (const std::string& name : contents.assets) storage::verifyFile(pathOf(Kind::Asset, name));
}

Handle<SceneObject> loadTemplate(std::string_view name) {
    // An entry whose root has since been destroyed does not count as loaded, and the template is
    // read from its file again.
    if (const auto loaded = templates.find(name); loaded != templates.end() && loaded->second)
        return loaded->second;
    // A template from createTemplate is not in the index, so once destroyed it yields null here.
    if (!holds(contents.templates, name)) return {};
    const auto reader = openTrees(Kind::Template, name);
    // Known before its fields are read, so that templates may refer to each other.
    const Handle<SceneObject> root = templates[std::string(name)] = elementOrEmpty(reader->roots(), 0);
    reader->readSome(SIZE_MAX);
    return root;
}

Ref<Asset> loadAsset(std::string_view name) {
    if (const auto loaded = assets.find(name); loaded != assets.end()) return loaded->second;
    if (!holds(contents.assets, name)) return {};
    Ref<Asset>& asset = assets[std::string(name)];
    asset = storage::readAsset(pathOf(Kind::Asset, name));
    asset->resourceName = name;
    return asset;
}

Handle<SceneObject> createTemplate(const std::string& name) {
    // A name used before now leads to the new root; the earlier tree is not destroyed, only no
    // longer found by name.
    return templates[name] = Lifecycle::make(name, Lifecycle::Origin::Stored);
}

std::string templateName(const SceneObject& root) {
    for (const auto& [name, known] : templates) {
        // Compares identity, so only the root itself matches, not a child or a copy made by
        // instantiate.
        if (known.get() == &root) return name;
    }
    return {};
}

const std::vector<std::string>& sceneNames() {
    return contents.scenes;
}

void unmount() {
    // Forgets the handles only; the trees themselves stay with Lifecycle until it destroys them.
    templates.clear();
    assets.clear();
    contents = {};
}

}  // namespace resources
}  // namespace adeda

/*
 * Turns object trees or a single asset into a payload, and collects the names of the other files
 * it refers to. Trees are written in two passes: `describe` walks them and gives each object and
 * component a number, then the components' fields are written with references as those numbers.
 * The order of writing and counting must stay in step with the reader's.
 */
#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/storage_format.h"

namespace adeda::storage {
namespace {

class Writer : public FieldWriter {
public:
    void writeTrees(const std::vector<Handle<SceneObject>>& roots) {
        // All roots are described before any field is written, so that a field can refer to an
        // object in a later tree.
        for (const Handle<SceneObject> root : roots) describe(*root, -1);
        (*this)(typeNames_, records_);
        for (Component* component : components_) writeFields(*component);
    }

    // Called directly for an asset that gets its own file, which is therefore written in full even
    // if it has a resource name. The reader likewise gives that outermost asset no number.
    void writeAsset(Asset& asset) {
        const AssetType* type = findAssetType(typeid(asset));
        if (!type) throw DataError(std::string(typeid(asset).name()) + " lacks ADEDA_ASSET");
        put(std::string(type->name));
        put(asset.name);
        asset.storedFields(*this);
    }

    Payload finish() { return {std::move(data), std::move(filesNeeded_), leavableBytes}; }

private:
    template <class T>
    void put(T value) {
        (*this)(value);
    }

    void describe(SceneObject& object, std::int32_t parent) {
        ObjectRecord record{parent,
                            object.name(),
                            object.tag(),
                            static_cast<std::uint8_t>(object.layer()),
                            object.hideFlags,
                            object.activeSelf(),
                            object.localPosition(),
                            object.localRotation(),
                            object.localScale()};
        // The count is taken before the insertion, so numbers start at 0. Objects and components
        // share one sequence.
        objectNumbers_.emplace(&object, countOf(objectNumbers_));
        for (Component* component : Lifecycle::componentsOf(object)) {
            record.components.push_back({typeNumber(*component), component->enabled()});
            objectNumbers_.emplace(component, countOf(objectNumbers_));
            components_.push_back(component);
        }
        // The record is added before the children are visited, so a parent's index is always lower
        // than its children's. A root with two children, the first of which has a child, gives the
        // parents -1, 0, 1, 0.
        const std::int32_t self = countOf(records_);
        records_.push_back(std::move(record));
        for (const Handle<SceneObject> child : object.children()) describe(*child, self);
    }

    std::uint16_t typeNumber(const Component& component) {
        const std::string_view name = componentTypeName(component.type());
        if (name.empty()) {
            throw DataError(component.object().path() + ": " + component.type().id.name() +
                            " lacks ADEDA_COMPONENT");
        }
        // A class gets its number at first use, so the payload lists only the classes that occur
        // in it.
        if (!holds(typeNames_, name)) typeNames_.emplace_back(name);
        return static_cast<std::uint16_t>(indexOf(typeNames_, name));
    }

    void writeFields(Component& component) {
        const std::size_t start = data.size();
        inContext(component.object().path() + " (" + std::string(componentTypeName(component.type())) + ")",
                  [&] { component.storedFields(*this); });
        // The length follows the fields because it is known only now. The reader uses it to notice
        // a class whose fields have changed.
        put(static_cast<std::uint32_t>(data.size() - start));
    }

    void writeNamed(Kind kind, const std::string& name) {
        put(Link::Named);
        put(name);
        filesNeeded_.insert(fileName(kind, name));
    }

    void reference(ObjectKey& key) override {
        const Object* target = key.resolve();
        if (!target) return put(Link::None);
        // Looked up before any template name, so that references within a template being saved
        // stay within it.
        if (const auto known = objectNumbers_.find(target); known != objectNumbers_.end()) {
            put(Link::Numbered);
            return put(known->second);
        }
        // Outside the saved trees only the root object of a template has a name to store. A
        // component, or an object without a template name, ends in the error below.
        const auto* root = dynamic_cast<const SceneObject*>(target);
        const std::string name = root ? resources::templateName(*root) : "";
        require(!name.empty(), "a field refers to something outside what is being saved");
        writeNamed(Kind::Template, name);
    }

    void asset(std::shared_ptr<Asset>& asset) override {
        if (!asset) return put(Link::None);
        // Comes before the embedding, so that an asset with a file of its own is not copied into
        // each file that uses it.
        if (!asset->resourceName.empty()) return writeNamed(Kind::Asset, asset->resourceName);
        if (const auto known = assetNumbers_.find(asset.get()); known != assetNumbers_.end()) {
            put(Link::Numbered);
            return put(known->second);
        }
        put(Link::Embedded);
        writeAsset(*asset);
        // Added after the asset's own fields, so assets embedded in it have taken the lower
        // numbers, as the reader expects.
        assetNumbers_.emplace(asset.get(), countOf(assetNumbers_));
    }

    std::vector<std::string> typeNames_;
    std::vector<ObjectRecord> records_;
    std::vector<Component*> components_;
    std::unordered_map<const Object*, std::int32_t> objectNumbers_;
    std::unordered_map<const Asset*, std::int32_t> assetNumbers_;
    std::set<std::string> filesNeeded_;
};

}  // namespace

Payload encodeTrees(const std::vector<Handle<SceneObject>>& roots) {
    // Each payload gets a new writer, since numbers count from 0 within their own file.
    Writer writer;
    writer.writeTrees(roots);
    return writer.finish();
}

Payload encodeAsset(Asset& asset) {
    Writer writer;
    writer.writeAsset(asset);
    return writer.finish();
}

}  // namespace adeda::storage

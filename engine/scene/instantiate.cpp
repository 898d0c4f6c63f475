/*
 * Copies a tree of objects in two passes. The first builds the objects and components outside the
 * scene and packs all stored fields into one stream; the second unpacks that stream into the
 * copies, turning references within the original tree into references within the new one. Only
 * then is the copy admitted to the scene, so its callbacks find every field filled in.
 */
#include <unordered_map>

#include "engine/scene/lifecycle.h"

namespace adeda {
namespace {

/// Carries fields from one component to another: handles as they are, assets on the side.
class FieldPacker : public FieldWriter {
public:
    std::vector<std::shared_ptr<Asset>> assets;

private:
    void reference(ObjectKey& key) override { bytes(&key, sizeof key); }
    void asset(std::shared_ptr<Asset>& shared) override { assets.push_back(shared); }
};

using CopyMap = std::unordered_map<const Object*, ObjectKey>;

class FieldUnpacker : public FieldReader {
public:
    FieldUnpacker(const FieldPacker& packed, const CopyMap& copies)
        : FieldReader(packed.data), nextAsset_(packed.assets.begin()), copies_(copies) {}

private:
    void reference(ObjectKey& key) override {
        bytes(&key, sizeof key);
        // A reference to something outside the copied tree, or to nothing, is not in the map and
        // keeps its value.
        if (const auto copy = copies_.find(key.resolve()); copy != copies_.end()) key = copy->second;
    }
    // Assets carry no label and come back purely by order, so storedFields must visit the same
    // fields when writing and when reading.
    void asset(std::shared_ptr<Asset>& shared) override { shared = *nextAsset_++; }

    std::vector<std::shared_ptr<Asset>>::const_iterator nextAsset_;
    const CopyMap& copies_;
};

class TreeCopier {
public:
    /// The copy is still outside the scene.
    SceneObject& copy(SceneObject& original) {
        SceneObject& root = copyStructure(original, nullptr);
        root.setName(original.name() + "(Clone)");
        // Made only once the structure is complete: it takes an iterator into the packer's assets,
        // which a later push_back could invalidate. The map, too, must by now know every copy,
        // since a field may refer to an object further on in the tree.
        FieldUnpacker unpacker(packer_, copies_);
        for (Component* component : components_) component->storedFields(unpacker);
        return root;
    }

private:
    SceneObject& copyStructure(SceneObject& original, SceneObject* parent) {
        SceneObject& object = Lifecycle::make(original.name(), Lifecycle::Origin::Play, parent);
        object.setTag(original.tag());
        object.setLayer(original.layer());
        object.setActive(original.activeSelf());
        object.setLocalPose(original.localPosition(), original.localRotation());
        object.setLocalScale(original.localScale());
        copies_[&original] = object.key();
        for (Component* source : Lifecycle::componentsOf(original)) {
            Component& component = Lifecycle::attach(object, source->type());
            component.setEnabled(source->enabled());
            // Packing goes in step with components_, which sets the order of unpacking.
            source->storedFields(packer_);
            copies_[source] = component.key();
            components_.push_back(&component);
        }
        for (int i = 0; i < original.childCount(); ++i) copyStructure(*original.child(i), &object);
        return object;
    }

    FieldPacker packer_;
    CopyMap copies_;
    std::vector<Component*> components_;
};

}  // namespace

Handle<SceneObject> instantiate(Handle<SceneObject> original) {
    return original ? instantiate(original, original->position(), original->rotation()) : nullptr;
}

Handle<SceneObject> instantiate(Handle<SceneObject> original, Vec3 position, Quat rotation) {
    if (!original) return {};
    SceneObject& copy = TreeCopier().copy(*original);
    // The copy is a root, so its local pose is its world pose.
    copy.setLocalPose(position, rotation);
    Lifecycle::admit(copy);
    // The reference still holds even if a callback destroyed the copy during admit, as memory is
    // freed only by releaseDestroyed.
    return copy;
}

Handle<SceneObject> instantiate(Handle<SceneObject> original, Handle<SceneObject> parent) {
    if (!original) return {};
    SceneObject& copy = TreeCopier().copy(*original);
    // The local pose copied from the original now counts from the parent. With a null parent the
    // copy becomes a scene root.
    Lifecycle::admit(copy, parent.get());
    return copy;
}

}  // namespace adeda

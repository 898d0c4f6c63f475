/*
 * Implements the tree, component and message side of a scene object. Changes to activity, parents
 * and components go through Lifecycle, while layer and parent changes also report a changed pose.
 * Messages visit a snapshot of each object's components, so handlers may add or destroy components
 * during delivery. Searches and path building recurse along the parent and child pointers.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace adeda {
namespace {

// Shared by all snapshots, each owning the stretch from its start to the top while it is the
// newest. Handles are stored rather than pointers, so a component destroyed during a visit reads
// as null.
std::vector<Handle<Component>> snapshotStack;

bool reportUnanswered(bool answered, Receiver receiver, std::string_view message, const SceneObject& target) {
    if (!answered && receiver == Receiver::Required) {
        log::error("Message \"{}\" to {} has no receiver", message, target.path());
    }
    return answered;
}

}  // namespace

SceneObject::SceneObject(std::string name, int id) : id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(Layer layer) {
    // A layer is a bit position in a 32-bit mask, so 32 is refused and the old layer stays.
    if (layer < 0 || layer > 31) return log::error("{} cannot be on layer {}", path(), layer);
    if (std::exchange(layer_, layer) != layer) poseChanged(Change::Reparented);
}

void SceneObject::setLayerOfTree(Layer layer) {
    setLayer(layer);
    for (SceneObject* child : children_) child->setLayerOfTree(layer);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void SceneObject::setActive(bool active) {
    // A call that changes nothing stops here, as does one on a dying object.
    if (active == activeSelf_ || dying_) return;
    activeSelf_ = active;
    Lifecycle::refresh(*this);
}

Handle<SceneObject> SceneObject::root() const {
    return parent_ ? parent_->root() : Handle<SceneObject>(const_cast<SceneObject*>(this));
}

void SceneObject::setParent(Handle<SceneObject> parent, Keep keep) {
    SceneObject* newParent = parent.get();
    if (newParent == parent_ || dying_ || (newParent && newParent->dying_)) return;
    // The object counts as within itself, so this refuses both itself and its descendants as
    // parent; a cycle would make the recursive walks endless.
    if (newParent && newParent->isWithin(*this)) return log::error("{} cannot be put below itself", path());

    // Read while the old parent is still in place, since the world pose depends on it.
    const Pose before = world();
    Lifecycle::reparent(*this, newParent);
    if (keep == Keep::WorldPose) {
        local_ = before;
        if (newParent) {
            const Vec3 scale = newParent->worldScale();
            // World scale 6 under a parent of scale 2 gives local scale 3. An axis on which the
            // parent's scale is 0 is divided by 1 instead, keeping the world value.
            for (int axis = 0; axis < 3; ++axis) local_.scale[axis] /= scale[axis] == 0 ? 1 : scale[axis];
            local_.position = newParent->pointToLocal(before.position);
            local_.rotation = inverted(newParent->rotation()) * before.rotation;
        }
    }
    poseChanged(Change::Reparented);
    Lifecycle::refresh(*this);
}

Handle<SceneObject> SceneObject::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Lifecycle::make(std::move(name), Lifecycle::Origin::Play);
    child.layer_ = layer_;
    child.setLocalPose(localPosition, localRotation);
    Lifecycle::admit(child, this);
    return child;
}

Handle<SceneObject> SceneObject::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::tree(Inactive inactive) {
    std::vector<Handle<SceneObject>> list;
    appendTree(list, inactive);
    return list;
}

void SceneObject::appendTree(std::vector<Handle<SceneObject>>& list, Inactive inactive) {
    // This object is listed without a check, even if inactive; the filter applies to what lies
    // below it.
    list.emplace_back(this);
    for (SceneObject* child : children_) {
        if (child->admits(inactive)) child->appendTree(list, inactive);
    }
}

Handle<SceneObject> SceneObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // For "a/b", the first child named "a" decides the result: a second "a" is not tried if
        // the first has no "b".
        return slash == std::string_view::npos ? child : child->findChild(path.substr(slash + 1));
    }
    return {};
}

Handle<SceneObject> SceneObject::findDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (const Handle<SceneObject> found = child->findDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Component* SceneObject::attach(const ComponentType& type) {
    return &Lifecycle::attach(*this, type);
}

// Kept apart from attach so that add() can run its setUp on the component in between.
void SceneObject::awaken(Component* component) {
    Lifecycle::refresh(*component);
}

Component* SceneObject::addComponent(const ComponentType& type) {
    Component* component = attach(type);
    awaken(component);
    return component;
}

SceneObject::ComponentSnapshot::ComponentSnapshot(const SceneObject& object)
    : start_(snapshotStack.size()), size_(object.components_.size()) {
    snapshotStack.insert(snapshotStack.end(), object.components_.begin(), object.components_.end());
}

SceneObject::ComponentSnapshot::~ComponentSnapshot() {
    // Cuts the stack back to where this snapshot began, which is right only if snapshots end in
    // the reverse order of their creation, as nested scopes do.
    snapshotStack.resize(start_);
}

Component* SceneObject::ComponentSnapshot::live(std::size_t index) const {
    // Looked up by position each time, because a nested snapshot can grow the vector and move its
    // contents.
    return snapshotStack[start_ + index].get();
}

bool SceneObject::deliver(std::string_view name, const MessageArgument& argument) {
    Message message(name, argument);
    // The visit ends once the object is no longer active, so an inactive object answers nothing.
    forEach<Component>([&](Component& component) { component.onMessage(message); });
    return message.answered();
}

bool SceneObject::send(std::string_view name, const MessageArgument& argument, Receiver receiver) {
    return reportUnanswered(deliver(name, argument), receiver, name, *this);
}

bool SceneObject::sendUp(std::string_view name, const MessageArgument& argument, Receiver receiver) {
    bool answered = false;
    // The parent is read after each delivery, so a handler that moves the object changes where the
    // message goes next.
    for (SceneObject* object = this; object; object = object->parent_)
        answered |= object->deliver(name, argument);
    return reportUnanswered(answered, receiver, name, *this);
}

bool SceneObject::sendDown(std::string_view name, const MessageArgument& argument, Receiver receiver) {
    bool answered = false;
    for (const Handle<SceneObject> object : tree(Inactive::Skip)) {
        // The list was made before the first delivery, so an object destroyed by an earlier
        // handler is now a null handle and is skipped. An answer does not end the loop: the rest
        // still get the message.
        if (object) answered |= object->deliver(name, argument);
    }
    return reportUnanswered(answered, receiver, name, *this);
}

}  // namespace adeda

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/message.h"

namespace adeda {

class Component;
struct ComponentType;
template <class T>
const ComponentType& componentType();

/// 0..31. The game names its layers in core/layers.h.
using Layer = int;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

/// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search below an object also looks at parts that are switched off.
enum class Inactive { Skip, Include };

/// Makes one call into a component; see MissingObject.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const MissingObject&) {
        // Logged where it was thrown.
    }
}

/// A node of the scene tree: a name, a pose and components. Make one with scene::create or addChild.
/// A destroyed object ignores changes, so a component may go on using `object()` to the end of its call.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// "Untagged" by default.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    Layer layer() const { return layer_; }
    /// Counts as a change of pose and parent, so that colliders and renderers notice.
    void setLayer(Layer layer);
    void setLayerOfTree(Layer layer);
    /// Unique; positive for objects loaded from stored content, negative for those made or copied in play.
    int id() const { return id_; }
    /// "parent/child/name", for log lines.
    std::string path() const;
    /// Marks a leftover of level editing; 0 for anything meant for play.
    std::uint8_t hideFlags = 0;

    // Activity

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, under active parents, and in the scene rather than a template.
    bool isActive() const { return active_; }
    void setActive(bool active);
    /// A loaded template is outside the scene: it is never active or found, only copied.
    bool isTemplate() const { return !isDestroyed() && !root()->inScene_; }
    /// Lets the whole tree that this object is in outlive scene loads.
    void keepAcrossScenes() { (parent_ ? *root() : *this).kept_ = true; }

    // Tree

    Handle<SceneObject> parent() const { return parent_; }
    Handle<SceneObject> root() const;
    void setParent(Handle<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// A new empty child, on this object's layer.
    Handle<SceneObject> addChild(std::string name, Vec3 localPosition = kZero,
                                 Quat localRotation = kNoRotation);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null for a bad index.
    Handle<SceneObject> child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> children() const { return {children_.begin(), children_.end()}; }
    /// This object and all below it, depth first.
    std::vector<Handle<SceneObject>> tree(Inactive inactive = Inactive::Include);
    /// A direct child by name, or a deeper one by "a/b/c"; inactive ones too.
    Handle<SceneObject> findChild(std::string_view path) const;
    /// The first of that name at any depth below; inactive ones too.
    Handle<SceneObject> findDescendant(std::string_view name) const;
    /// True for the object itself too.
    bool isWithin(const SceneObject& ancestor) const;

    // Pose. A value that is not finite is logged and ignored.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    Vec3 localEulerAngles() const { return toEuler(local_.rotation); }
    void setLocalPosition(Vec3 position) { setLocalPose(position, local_.rotation); }
    void setLocalRotation(Quat rotation) { setLocalPose(local_.position, rotation); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalPose(Vec3 position, Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    /// Scales multiply axis by axis down the tree; nothing is ever skewed.
    Vec3 worldScale() const { return world().scale; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Mat4 worldMatrix() const { return composeMatrix(position(), rotation(), worldScale()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    void lookAt(Vec3 point, Vec3 up = kUp);
    /// Along and about the object's own axes.
    void translateLocal(Vec3 offset) { setPosition(position() + rotation() * offset); }
    void rotateLocal(Vec3 degrees) { setLocalRotation(local_.rotation * fromEuler(degrees)); }
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 pointToWorld(Vec3 local) const { return position() + rotation() * (worldScale() * local); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 direction) const { return inverted(rotation()) * direction; }
    /// Changes whenever the world pose may have, for caches of it.
    std::uint32_t poseVersion() const { return poseVersion_; }

    // Components. Searches match subclasses too.

    /// On an active object, onCreate and onEnable run inside this call.
    template <class T>
    Handle<T> add() {
        return static_cast<T*>(addComponent(componentType<T>()));
    }
    /// The same, with the fields set by `setUp(T&)` before any life-cycle call.
    template <class T, class SetUp>
    Handle<T> add(SetUp&& setUp) {
        auto* component = static_cast<T*>(attach(componentType<T>()));
        setUp(*component);
        awaken(component);
        return component;
    }
    template <class T>
    Handle<T> get() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return {};
    }
    template <class T>
    Handle<T> getOrAdd() {
        const Handle<T> existing = get<T>();
        return existing ? existing : add<T>();
    }
    template <class T>
    std::vector<Handle<T>> getAll() const {
        std::vector<Handle<T>> found;
        collect(found);
        return found;
    }
    /// On this object or the nearest above it.
    template <class T>
    Handle<T> getInParents() const {
        const Handle<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    /// On this object or the first below it, depth first.
    template <class T>
    Handle<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        Handle<T> found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            if ((*child)->admits(inactive)) found = (*child)->getInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<Handle<T>> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        collectInTree(found, inactive);
        return found;
    }
    /// Calls `visit(Listener&)` for each component that is a `Listener` (any class, also a mix-in), enabled
    /// or not, while the object stays active. `visit` may change anything.
    template <class Listener, class Visit>
    void forEach(Visit&& visit) {
        const ComponentSnapshot snapshot(*this);
        for (std::size_t i = 0; i < snapshot.size() && active_; ++i) {
            if (auto* listener = dynamic_cast<Listener*>(snapshot.live(i)))
                guarded([&] { visit(*listener); });
        }
    }

    // Messages by name, to the components of active objects. Each returns whether anything answered.

    bool send(std::string_view name, const MessageArgument& argument = {}, Receiver = Receiver::Required);
    /// To this object and each one above it.
    bool sendUp(std::string_view name, const MessageArgument& argument = {}, Receiver = Receiver::Required);
    /// To this object and all below it.
    bool sendDown(std::string_view name, const MessageArgument& argument = {}, Receiver = Receiver::Required);

private:
    friend class Lifecycle;
    friend class PoseSmoother;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };

    /// The components as they were at one moment. Snapshots nest on one shared stack and allocate nothing.
    class ComponentSnapshot {
    public:
        explicit ComponentSnapshot(const SceneObject& object);
        ~ComponentSnapshot();
        std::size_t size() const { return size_; }
        /// Null once destroyed.
        Component* live(std::size_t index) const;

    private:
        std::size_t start_;
        std::size_t size_;
    };

    SceneObject(std::string name, int id);
    Component* attach(const ComponentType& type);
    Component* addComponent(const ComponentType& type);
    static void awaken(Component* component);
    bool admits(Inactive inactive) const { return activeSelf_ || inactive == Inactive::Include; }
    void appendTree(std::vector<Handle<SceneObject>>& list, Inactive inactive);
    bool deliver(std::string_view name, const MessageArgument& argument);

    enum class Change { DrawnOnly, Moved, Reparented };
    const Pose& world() const {
        if (worldStale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void poseChanged(Change change);

    template <class T>
    void collect(std::vector<Handle<T>>& found) const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }
    template <class T>
    void collectInTree(std::vector<Handle<T>>& found, Inactive inactive) const {
        collect(found);
        for (const SceneObject* child : children_) {
            if (child->admits(inactive)) child->collectInTree(found, inactive);
        }
    }

    // The tree owns what these point to; Lifecycle hands it over for release when it is destroyed.
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;

    Pose local_;
    mutable Pose world_;
    std::uint32_t poseVersion_ = 1;
    mutable bool worldStale_ = true;
    bool hasPoseWatcher_ = false;

    bool activeSelf_ = true;
    bool active_ = false;
    bool inScene_ = false;  ///< of a root
    bool kept_ = false;     ///< of a root
    bool dying_ = false;
    Layer layer_ = 0;
    int id_;
    std::string name_;
    std::string tag_ = "Untagged";
};

/// Handles go null at once, after onDisable and onDestroy. A null handle is ignored.
void destroyNow(Handle<Object> target);
/// At the end of this frame, or of the frame in which `delay` seconds of game time have passed.
void destroy(Handle<Object> target, float delay = 0);

/// Copies an object or template with all below it, as a new root named "<name>(Clone)". References into the
/// tree point at the copy. An active copy gets its onCreate calls before this returns. Null gives null.
Handle<SceneObject> instantiate(Handle<SceneObject> original);
Handle<SceneObject> instantiate(Handle<SceneObject> original, Vec3 position, Quat rotation);
/// The same as a child of `parent`, with the original's local pose.
Handle<SceneObject> instantiate(Handle<SceneObject> original, Handle<SceneObject> parent);

}  // namespace adeda

/*
 * Takes objects and components through creation, activation and destruction. A change first
 * settles the active flags of the whole subtree and gathers the components concerned, then makes
 * their callbacks through handles, since any callback may destroy what comes later in the list.
 * Destruction marks things as dying, says farewell, unlinks and retires them, but their memory
 * stays in tree.destroyed until releaseDestroyed, so references further up the call stack remain
 * valid.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/call_lists.h"

namespace adeda {
namespace {

struct Sentence {
    Handle<Object> target;
    double gameTime;
};

// A live object is owned through one raw pointer, in its parent's children_ or in one of the two
// root lists. It is in none of them only between unlink and the link that follows. Burial passes
// ownership to `destroyed`.
struct Tree {
    std::vector<SceneObject*> sceneRoots;
    std::vector<SceneObject*> outsideRoots;
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Object>> destroyed;
    int lastId = 0;
    bool asleep = false;
};

// Never torn down by the process's exit: destroyEverything does that, while the facilities still stand.
Tree& tree = *new Tree;

std::vector<Handle<SceneObject>> snapshot(const std::vector<SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

// What leaves a list is most often what joined it last.
template <class T>
void removeFromBack(std::vector<T*>& list, T* element) {
    // The search runs backwards, and base() of a reverse iterator points one element further on.
    // In [A, B, C] with B found, found.base() is at C and std::next(found).base() is at B. Erasing
    // keeps the order of the rest.
    const auto found = std::find(list.rbegin(), list.rend(), element);
    if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

SceneObject& Lifecycle::make(std::string name, Origin origin, SceneObject* parent) {
    ++tree.lastId;
    // Both origins share one counter and differ in sign: a first stored object gets 1, and an
    // object made in play after it gets -2.
    auto* object = new SceneObject(std::move(name), origin == Origin::Stored ? tree.lastId : -tree.lastId);
    link(*object, parent, false);
    return *object;
}

void Lifecycle::admit(SceneObject& root, SceneObject* parent) {
    // A dying parent is about to be buried with the children it has, so the newcomer is destroyed
    // instead of linked.
    if (parent && parent->dying_) return destroy(root);
    // This must come before link: unlink finds the list to search from the old parent_ and
    // inScene_, which link overwrites.
    unlink(root);
    link(root, parent, true);
    root.poseChanged(SceneObject::Change::Reparented);
    refresh(root);
}

void Lifecycle::admitAll(const std::vector<Handle<SceneObject>>& roots) {
    ComponentList changed;
    // No handle is tested here, so each root must be alive. The shared list is what makes several
    // roots wake as one tree.
    for (const Handle<SceneObject> root : roots) {
        unlink(*root);
        link(*root, nullptr, true);
        updateActivity(*root, changed);
    }
    refreshAll(changed);
}

void Lifecycle::reparent(SceneObject& object, SceneObject* parent) {
    // Only a root's kept_ and inScene_ count here, so the old root's values are read before unlink
    // cuts the way to it. A child detached from a kept scene root thus becomes a kept scene root
    // itself. Activity is not updated here.
    const SceneObject& oldRoot = *object.root();
    const bool inScene = oldRoot.inScene_;
    object.kept_ = oldRoot.kept_;
    unlink(object);
    link(object, parent, inScene);
}

void Lifecycle::link(SceneObject& object, SceneObject* parent, bool inScene) {
    object.parent_ = parent;
    object.inScene_ = inScene;
    (parent ? parent->children_ : inScene ? tree.sceneRoots : tree.outsideRoots).push_back(&object);
}

void Lifecycle::unlink(SceneObject& object) {
    SceneObject* parent = std::exchange(object.parent_, nullptr);
    removeFromBack(parent            ? parent->children_
                   : object.inScene_ ? tree.sceneRoots
                                     : tree.outsideRoots,
                   &object);
}

Component& Lifecycle::attach(SceneObject& object, const ComponentType& type) {
    Component* component = type.create().release();
    component->object_ = &object;
    component->type_ = &type;
    // The caller still gets a valid reference, but the component never joins the object, receives
    // no calls and is freed with the next release.
    if (object.dying_) {
        component->dying_ = true;
        bury(*component);
    } else {
        object.components_.push_back(component);
        object.hasPoseWatcher_ |= type.watchesPose;
    }
    return *component;
}

void Lifecycle::refresh(SceneObject& object) {
    ComponentList changed;
    updateActivity(object, changed);
    refreshAll(changed);
}

// All flags settle before any call is made, so that a callback never sees a tree that is half awake.
void Lifecycle::updateActivity(SceneObject& object, ComponentList& changed) {
    const bool surroundings = object.parent_ ? object.parent_->active_ : object.inScene_ && !tree.asleep;
    const bool active = surroundings && object.activeSelf_ && !object.dying_;
    // Children depend on this object's active_, so if that stays the same there is nothing to pass
    // down. For example, switching activeSelf_ under an inactive parent changes nothing yet.
    if (active == object.active_) return;
    object.active_ = active;
    for (Component* component : object.components_) {
        if (!active) component->stopAllRoutines();
        changed.emplace_back(component);
    }
    for (SceneObject* child : object.children_) updateActivity(*child, changed);
}

void Lifecycle::refreshAll(const ComponentList& components) {
    // Two passes, so that every onCreate due comes before the first onEnable made here.
    for (const Handle<Component> component : components) {
        if (component) createIfDue(*component);
    }
    for (const Handle<Component> component : components) {
        if (component) refresh(*component);
    }
}

void Lifecycle::createIfDue(Component& component) {
    if (component.created_ || component.dying_ || !component.object_->active_) return;
    component.created_ = true;
    guarded([&] { component.onCreate(); });
}

void Lifecycle::refresh(Component& component) {
    createIfDue(component);
    // Worked out after createIfDue, because onCreate may itself have disabled the component or
    // destroyed its object.
    const bool shouldRun = component.enabled_ && component.object_->active_ && !component.dying_;
    if (shouldRun == component.running_) return;
    // Set before the callback, so that a nested refresh sees the new state. If onEnable disables
    // its own component, onDisable follows at once from the inner call, and the outer one has
    // nothing left to do.
    component.running_ = shouldRun;
    if (shouldRun) {
        CallLists::add(component);
        guarded([&] { component.onEnable(); });
    } else {
        CallLists::remove(component);
        guarded([&] { component.onDisable(); });
    }
}

void Lifecycle::destroy(Object& target) {
    if (auto* component = dynamic_cast<Component*>(&target)) return destroyComponent(*component);
    destroyObject(static_cast<SceneObject&>(target));
}

void Lifecycle::destroyComponent(Component& component) {
    if (component.dying_) return;
    sayFarewell(component);
    if (component.isDestroyed()) return;  // its farewell took its object with it
    // The component stays in its object's list during the farewell, so that if the object is
    // destroyed meanwhile, the component is buried with it. Only a survivor is taken off here.
    std::erase(component.object_->components_, &component);
    bury(component);
}

// A dying object takes no new parent, child or component, so the tree that is buried is the one marked here.
void Lifecycle::destroyObject(SceneObject& object) {
    if (object.dying_) return;
    const std::vector<Handle<SceneObject>> doomed = object.tree();
    ComponentList components;
    // The whole tree is marked before any callback. The refresh below then finds it inactive and
    // makes the onDisable calls, and the onDestroy calls come after those.
    for (const Handle<SceneObject> part : doomed) {
        part->dying_ = true;
        components.insert(components.end(), part->components_.begin(), part->components_.end());
    }
    refresh(object);
    for (const Handle<Component> component : components) {
        // Passes over components that a callback has destroyed already, or whose own farewell is
        // still under way.
        if (component && !component->dying_) sayFarewell(*component);
    }
    if (object.isDestroyed()) return;  // a farewell destroyed an ancestor
    unlink(object);
    bury(object);
}

void Lifecycle::sayFarewell(Component& component) {
    // Set first: it makes refresh treat the component as one that must stop, so onDisable precedes
    // onDestroy, and a further destroy from either callback returns at once.
    component.dying_ = true;
    component.stopAllRoutines();
    refresh(component);
    if (component.created_) guarded([&] { component.onDestroy(); });
}

void Lifecycle::bury(SceneObject& object) {
    for (Component* component : std::exchange(object.components_, {})) bury(*component);
    for (SceneObject* child : std::exchange(object.children_, {})) bury(*child);
    object.parent_ = nullptr;
    object.retire();
    tree.destroyed.emplace_back(&object);
}

void Lifecycle::bury(Component& component) {
    component.retire();
    tree.destroyed.emplace_back(&component);
}

void Lifecycle::destroyAt(Handle<Object> target, double gameTime) {
    tree.sentences.push_back({target, gameTime});
}

void Lifecycle::destroyDue() {
    for (std::size_t i = 0; i < tree.sentences.size(); ++i) {
        // A copy, because a callback in destroy may add a sentence and reallocate the vector.
        // Sentences added meanwhile are also reached by this loop.
        const Sentence sentence = tree.sentences[i];
        if (sentence.target && sentence.gameTime <= time::now()) destroy(*sentence.target);
    }
    // Also drops sentences whose target was destroyed some other way before its time.
    std::erase_if(tree.sentences, [](const Sentence& sentence) { return !sentence.target; });
}

void Lifecycle::destroyScene() {
    // Handles, because one root's farewell may destroy another. Roots that callbacks add meanwhile
    // are not in the snapshot and survive.
    const auto roots = snapshot(tree.sceneRoots);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (*root && !(*root)->kept_) destroy(**root);
    }
}

void Lifecycle::destroyEverything() {
    while (!tree.sceneRoots.empty()) destroy(*tree.sceneRoots.back());
    while (!tree.outsideRoots.empty()) destroy(*tree.outsideRoots.back());
}

void Lifecycle::releaseDestroyed() {
    while (!tree.destroyed.empty()) {
        // Moved out before the pop, so the list is in order when the destructor runs at the end of
        // the turn. Release goes from the back, so an object is freed before its own components
        // and children, which were buried ahead of it.
        const std::unique_ptr<Object> last = std::move(tree.destroyed.back());
        tree.destroyed.pop_back();
    }
}

const std::vector<SceneObject*>& Lifecycle::sceneRoots() {
    return tree.sceneRoots;
}

void Lifecycle::keepEverythingAsleep() {
    tree.asleep = true;
}

void destroyNow(Handle<Object> target) {
    if (target) Lifecycle::destroy(*target);
}

void destroy(Handle<Object> target, float delay) {
    // The delay counts in game time: 2 seconds asked for at time 10 is carried out by the first
    // destroyDue at 12 or later. Even a delay of 0 waits for that call.
    if (target) Lifecycle::destroyAt(target, time::now() + delay);
}

}  // namespace adeda

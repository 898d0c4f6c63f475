// Private to the engine's scene layer and the bake.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

/// Owns the scene tree, and takes objects and components through creation, activation and destruction.
class Lifecycle {
public:
    enum class Origin { Stored, Play };

    /// An object outside the scene, or a child of `parent` that is not yet awake.
    static SceneObject& make(std::string name, Origin origin, SceneObject* parent = nullptr);
    /// Puts a root into the scene, or under `parent`, and wakes whatever becomes active.
    static void admit(SceneObject& root, SceneObject* parent = nullptr);
    /// The same for a whole scene, as one tree: every onCreate comes before any onEnable.
    static void admitAll(const std::vector<Handle<SceneObject>>& roots);
    static void reparent(SceneObject& object, SceneObject* parent);
    static Component& attach(SceneObject& object, const ComponentType& type);
    static const std::vector<Component*>& componentsOf(const SceneObject& object) {
        return object.components_;
    }

    /// Brings a tree or component into line with its flags, making the calls that are due.
    static void refresh(SceneObject& object);
    static void refresh(Component& component);

    static void destroy(Object& target);
    static void destroyAt(Handle<Object> target, double gameTime);
    static void destroyDue();
    static void destroyScene();
    static void destroyEverything();
    /// Frees what was destroyed. No callback or routine may be under way.
    static void releaseDestroyed();

    static const std::vector<SceneObject*>& sceneRoots();
    /// While baking, objects are built but never become active.
    static void keepEverythingAsleep();

private:
    using ComponentList = std::vector<Handle<Component>>;

    static void link(SceneObject& object, SceneObject* parent, bool inScene);
    static void unlink(SceneObject& object);
    static void updateActivity(SceneObject& object, ComponentList& changed);
    static void refreshAll(const ComponentList& components);
    static void createIfDue(Component& component);
    static void destroyComponent(Component& component);
    static void destroyObject(SceneObject& object);
    static void sayFarewell(Component& component);
    static void bury(SceneObject& object);
    static void bury(Component& component);
};

}  // namespace adeda

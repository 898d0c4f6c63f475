#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/fields.h"
#include "engine/base/handle.h"
#include "engine/scene/message.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace adeda {

/// The calls that the loop makes from lists. A component is on a list only if its class overrides that call.
enum class Call : std::uint8_t { Frame, PhysicsStep, LateFrame, Gui };
inline constexpr int kCallCount = 4;

/// What the engine knows of a component class.
struct ComponentType {
    const std::type_info& id;
    std::unique_ptr<Component> (*create)();
    std::array<bool, kCallCount> wants;
    bool watchesPose;
};

/// A behaviour on a scene object. Constructors only set defaults: work begins in onCreate. Overrides must be
/// public. Any call may create, destroy, activate or deactivate anything, its own object included.
class Component : public Object {
public:
    SceneObject& object() const { return *object_; }
    const std::string& name() const { return object_->name(); }
    /// Another component of the same object.
    template <class T>
    Handle<T> get() const {
        return object_->get<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between onEnable and onDisable: enabled, on an active object.
    bool isRunning() const { return running_; }

    /// Runs at once up to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// The author-set fields. Define it in the header: the bake tells from headers what needs redoing.
    virtual void storedFields(Fields&) {}

    /// Once, when the object is first active, even if this component is disabled. When a whole tree becomes
    /// active, all of its onCreate calls come before its onEnable calls, parents first.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before this component's first frame or physics step; never while it is disabled.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// Once a frame after the cameras, for the immediate-mode GUI.
    virtual void onGui() {}
    virtual void onDisable() {}
    /// Only after an onCreate. Handles to this component still hold.
    virtual void onDestroy() {}

    // These reach every component of an active object, enabled or not.
    virtual void onMessage(Message&) {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}

    /// For the engine's facilities: the object's world pose has just changed, or (`reparented`) it or an
    /// ancestor has a new parent. Only while running. Take a note, and leave the scene alone.
    virtual void onPoseChanged(bool /*reparented*/) {}

    const ComponentType& type() const { return *type_; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class CallLists;
    friend struct RoutineState;

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<std::uint32_t, kCallCount> listPlaces_{};
    std::uint32_t routineEpoch_ = 0;  ///< routines started in an earlier epoch are over
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool dying_ = false;
};

template <class T>
const ComponentType& componentType() {
    using Inherited = void (Component::*)();
    static const ComponentType type{typeid(T),
                                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    {!std::is_same_v<decltype(&T::onFrame), Inherited>,
                                     !std::is_same_v<decltype(&T::onPhysicsStep), Inherited>,
                                     !std::is_same_v<decltype(&T::onLateFrame), Inherited>,
                                     !std::is_same_v<decltype(&T::onGui), Inherited>},
                                    !std::is_same_v<decltype(&T::onPoseChanged), void (Component::*)(bool)>};
    return type;
}

bool registerComponentType(const char* name, const ComponentType& type);
const ComponentType* findComponentType(std::string_view name);
/// Empty for a class without ADEDA_COMPONENT.
std::string_view componentTypeName(const ComponentType& type);

/// Once per component class, in its source file: lets stored scenes name it.
#define ADEDA_COMPONENT(Type)                              \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::adeda::registerComponentType(#Type, ::adeda::componentType<Type>())

}  // namespace adeda

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace adeda {

/// Thrown when a null handle or reference is followed. The engine catches it around every call it makes, logs
/// an error with the place, and goes on: a forgotten check costs the rest of one callback, never memory.
struct MissingObject {};
[[noreturn]] void reportMissingObject();

class Object;

/// The untyped half of a handle: a slot of the object table and the generation that it was issued in.
struct ObjectKey {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Object* resolve() const {
        const Slot& entry = table[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

private:
    friend class Object;
    struct Slot {
        Object* object;
        std::uint32_t generation;
    };
    static inline constinit Slot nullSlot{};
    static inline constinit Slot* table = &nullSlot;
};

/// Anything that can be held by a Handle: scene objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectKey key() const { return key_; }
    /// True from the moment of destruction. The memory itself lasts to the end of the frame.
    bool isDestroyed() const { return key_.resolve() != this; }

protected:
    /// Makes every handle to this object null.
    void retire();

private:
    ObjectKey key_;
};

/// A reference that reads as null once its target is destroyed. `T` need only be declared until it is
/// followed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::derived_from<U, T> Handle(U* target) : key_(target ? target->key() : ObjectKey{}) {}
    template <class U>
    requires std::derived_from<U, Object> && std::derived_from<U, T> Handle(U& target) : key_(target.key()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(Handle<U> other) : key_(other.key()) {}

    explicit operator bool() const { return key_.resolve() != nullptr; }
    /// For use on the spot: never store the pointer.
    T* get() const { return static_cast<T*>(key_.resolve()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) reportMissingObject();
        return *target;
    }
    /// Null unless the target is a `U`.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// All dead handles are equal, to each other and to nullptr.
    bool operator==(const Handle& other) const { return key_.resolve() == other.key_.resolve(); }
    ObjectKey key() const { return key_; }

private:
    friend class Fields;
    ObjectKey key_;
};

}  // namespace adeda

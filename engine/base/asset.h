#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/handle.h"

namespace adeda {

class Fields;

/// Shared data that is not part of the scene tree: a mesh, texture, material, clip. It lives while a Ref
/// does.
class Asset {
public:
    Asset() = default;
    /// A copy is an asset of its own, not the stored resource again.
    Asset(const Asset& other) : name(other.name) {}
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Lists the data, as a component does. When `f.reading()`, check it afterwards with `f.require`.
    virtual void storedFields(Fields& f) = 0;

    std::string name;
    /// Set on an asset with a file of its own. Any other is stored inside each file that uses it.
    std::string resourceName;
};

/// Shared ownership of an asset. As with a Handle, `T` need only be declared, and following null is caught.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::derived_from<U, T> Ref(std::shared_ptr<U> asset) : asset_(std::move(asset)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : asset_(other.asset_) {}

    explicit operator bool() const { return asset_ != nullptr; }
    T* get() const { return static_cast<T*>(asset_.get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!asset_) reportMissingObject();
        return *get();
    }
    /// Null unless the asset is a `U`.
    template <class U>
    Ref<U> as() const {
        return std::dynamic_pointer_cast<U>(asset_);
    }
    const std::shared_ptr<Asset>& shared() const { return asset_; }
    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;
    friend class Fields;
    std::shared_ptr<Asset> asset_;
};

template <class T, class... Arguments>
Ref<T> makeAsset(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

struct AssetType {
    const char* name;
    const std::type_info& id;
    std::shared_ptr<Asset> (*create)();
};
bool registerAssetType(const AssetType& type);
const AssetType* findAssetType(std::string_view name);
const AssetType* findAssetType(const std::type_info& id);

/// Once per asset class, in its source file: lets stored files name it.
#define ADEDA_ASSET(Type)                                                              \
    [[maybe_unused]] static const bool kRegistered##Type = ::adeda::registerAssetType( \
        {#Type, typeid(Type), []() -> std::shared_ptr<::adeda::Asset> { return std::make_shared<Type>(); }})

}  // namespace adeda

/*
 * Switches components on and off, and keeps the registry that links a class's name to its
 * ComponentType.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/lifecycle.h"

namespace adeda {
namespace {

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
std::map<std::string_view, const ComponentType*>& typesByName() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before onCreate the flag is only recorded; Lifecycle reads it on activation.
    if (created_) Lifecycle::refresh(*this);
}

bool registerComponentType(const char* name, const ComponentType& type) {
    // The first registration of a name wins; a repeat returns false. The map keeps only a view, so
    // the name must outlive it.
    return typesByName().emplace(name, &type).second;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = typesByName().find(name);
    return found == typesByName().end() ? nullptr : found->second;
}

std::string_view componentTypeName(const ComponentType& type) {
    for (const auto& [name, known] : typesByName()) {
        if (known == &type) return name;
    }
    return {};
}

}  // namespace adeda

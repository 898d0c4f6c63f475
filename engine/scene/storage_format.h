// What the writing and the reading side of storage.h agree on.
//
// A payload of trees is the list of component class names, the list of ObjectRecords (parents before their
// children), and then for each component in that order its fields and their length.
#pragma once

#include "engine/scene/storage.h"

namespace adeda::storage {

struct ComponentRecord {
    std::uint16_t type = 0;  ///< index into the class names
    bool enabled = true;

    void storedFields(Fields& f) { f(type, enabled); }
};

struct ObjectRecord {
    std::int32_t parent = -1;
    std::string name;
    std::string tag;
    std::uint8_t layer = 0;
    std::uint8_t hideFlags = 0;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    std::vector<ComponentRecord> components;

    void storedFields(Fields& f) {
        f(parent, name, tag, layer, hideFlags, active, position, rotation, scale, components);
    }
};

/// The first byte of a stored handle or asset reference.
enum class Link : std::uint8_t {
    None,
    Numbered,  ///< an object, component or earlier asset of this file, by its number
    Named,     ///< a template or asset with a file of its own
    Embedded,  ///< an asset's first use: its class, name and fields follow
};

/// Runs `action`, putting `context` in front of the text of any DataError from it.
template <class Action>
auto inContext(const std::string& context, Action action) {
    try {
        return action();
    } catch (const DataError& error) {
        throw DataError(context + ": " + error.what());
    }
}

}  // namespace adeda::storage

#include "engine/base/handle.h"

#include <vector>

#include "engine/base/log.h"

namespace adeda {
namespace {

// Never destroyed, so that handles held in statics can be read until the process is gone.
template <class T>
std::vector<T>& everlastingList() {
    static auto* list = new std::vector<T>;
    return *list;
}

std::vector<std::uint32_t>& freeSlots() {
    return everlastingList<std::uint32_t>();
}

}  // namespace

void reportMissingObject() {
    log::error("A missing or destroyed object was used; the rest of the call is skipped");
    throw MissingObject{};
}

Object::Object() {
    auto& slots = everlastingList<ObjectKey::Slot>();
    if (freeSlots().empty()) {
        if (slots.empty()) slots.emplace_back();  // slot 0 is what a null handle reads
        freeSlots().push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        ObjectKey::table = slots.data();
    }
    const std::uint32_t slot = freeSlots().back();
    freeSlots().pop_back();
    slots[slot].object = this;
    key_ = {slot, slots[slot].generation};
}

Object::~Object() {
    retire();
}

void Object::retire() {
    if (isDestroyed()) return;
    ObjectKey::table[key_.slot] = {nullptr, key_.generation + 1};
    freeSlots().push_back(key_.slot);
}

}  // namespace adeda

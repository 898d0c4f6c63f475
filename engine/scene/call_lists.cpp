/*
 * Keeps one list of running components for each call and walks it when the loop makes that call.
 * Lifecycle adds a component when it starts to run and removes it when it stops. The component
 * stores its own place in each list, so a removal needs no search, and the gaps it leaves are
 * closed at the start of that call's next run.
 */
#include "engine/scene/call_lists.h"

namespace adeda {
namespace {

// A removal leaves a null behind, so that places stay put while a list is being walked.
struct List {
    std::vector<Component*> members;
    bool hasGaps = false;
};

std::array<List, kCallCount> lists;
std::vector<Handle<Component>> awaitingFirstFrame;

constexpr std::array<void (Component::*)(), kCallCount> kMethods{
    &Component::onFrame, &Component::onPhysicsStep, &Component::onLateFrame, &Component::onGui};

}  // namespace

void CallLists::add(Component& component) {
    if (!component.hadFirstFrame_) awaitingFirstFrame.emplace_back(component);
    for (int call = 0; call < kCallCount; ++call) {
        if (!component.type().wants[call]) continue;
        component.listPlaces_[call] = static_cast<std::uint32_t>(lists[call].members.size());
        lists[call].members.push_back(&component);
    }
}

void CallLists::remove(Component& component) {
    for (int call = 0; call < kCallCount; ++call) {
        if (!component.type().wants[call]) continue;
        lists[call].members[component.listPlaces_[call]] = nullptr;
        lists[call].hasGaps = true;
    }
}

void CallLists::run(Call call) {
    const int index = static_cast<int>(call);
    runFirstFrames();
    closeGaps(index);
    const std::vector<Component*>& members = lists[index].members;
    // The count is taken once, so a component enabled by one of these calls waits for the next
    // run. Indexing matters, because such an addition may reallocate the vector.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) guarded([&] { (component->*kMethods[index])(); });
    }
}

void CallLists::runFirstFrames() {
    // The size is read afresh each turn: what an onFirstFrame enables gets its own in this same
    // pass, before the list is cleared.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].get();
        // A component switched off and on again before its first frame is listed twice; the flag
        // stops a second call. One that is off now is dropped, and add lists it again later.
        if (!component || !component->running_ || component->hadFirstFrame_) continue;
        component->hadFirstFrame_ = true;
        guarded([&] { component->onFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void CallLists::closeGaps(int call) {
    List& list = lists[call];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.members, nullptr);
    // For example, [A, null, C] has become [A, C], and C's stored place must go from 2 to 1.
    for (std::uint32_t place = 0; place < list.members.size(); ++place) {
        list.members[place]->listPlaces_[call] = place;
    }
}

}  // namespace adeda

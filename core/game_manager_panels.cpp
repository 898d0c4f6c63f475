/*
 * Keeps the stack of panels in activeUIPrefabs, with the newest at the back. displayPrefab puts a
 * panel on and hidePrefab takes one off, while hideAllPrefabs and unHideAllPrefabs switch panels
 * without unstacking them. removeAllPrefabs switches them off and empties the stack.
 */
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/object_hide.h"
#include "core/rooter.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/menus/switches.h"

namespace adeda {

void GameManager::displayPrefab(Handle<SceneObject> inObject) {
    if (!inObject) return log::warning("There is no panel to display");
    if (holds(activeUIPrefabs, inObject)) log::info("Prefab added to scene twice: {}", inObject->name());
    // Taken off first, so a panel shown again moves to the top and is not stacked twice: with A, B
    // on the stack, displaying A gives B, A.
    hidePrefab(inObject);

    const bool isStoredContent = inObject->id() > 0;
    inObject->keepAcrossScenes();
    ObjectHide::removeFrom(*inObject);
    inObject->setActive(true);
    if (isStoredContent && Rooter::self) {
        inObject->setParent(Rooter::self->object());
        inObject->setLocalScale(kOne);
    }
    activeUIPrefabs.push_back(inObject);
    FrameTicker::uiAnimated();
}

void GameManager::displayPrefab(std::string_view inString) {
    if (!Instance) return log::error("GameManager not yet initialised");
    Instance->displayChildNamed(inString);
}

void GameManager::displayChildNamed(std::string_view childName) {
    for (const Handle<SceneObject> child : object().children()) {
        if (text::lower(child->name()) == text::lower(childName)) return displayPrefab(child);
    }
}

void GameManager::hidePrefab(Handle<SceneObject> inObject) {
    // A panel that is not on the stack is left as it is, shown or not.
    if (std::erase(activeUIPrefabs, inObject) > 0) setShown(inObject, false);
}

void GameManager::hideLastPrefab() {
    if (activeUIPrefabs.empty()) return log::info("Attempted to remove last prefab from empty scene!");
    hidePrefab(activeUIPrefabs.back());
}

// These three walk copies: a panel may change the stack as it is switched.

void GameManager::hideAllPrefabs() {
    hiddenPrefabs.clear();
    for (const Handle<SceneObject> panel : std::vector(activeUIPrefabs)) {
        if (!panel || !panel->activeSelf()) continue;
        hiddenPrefabs.push_back(panel);
        panel->setActive(false);
    }
}

void GameManager::unHideAllPrefabs() {
    // Goes by the whole stack, not by hiddenPrefabs, so panels that were already off before
    // hideAllPrefabs come on too.
    for (const Handle<SceneObject> panel : std::vector(activeUIPrefabs)) setShown(panel, true);
    hiddenPrefabs.clear();
}

void GameManager::removeAllPrefabs() {
    hiddenPrefabs.clear();
    // The stack is empty before the first panel goes off, so a panel displayed in answer to that
    // stays stacked.
    for (const Handle<SceneObject> panel : std::exchange(activeUIPrefabs, {})) setShown(panel, false);
}

}  // namespace adeda

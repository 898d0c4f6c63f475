/*
 * Two lists carry the state: menuList holds the known menus, searched by name, and menuStack those
 * shown, with the current one last. Showing by name finds the menu and notes the current one as
 * its opener; the overload that takes a handle then rearranges the stack and pops the menu up.
 * Going back follows the opener's name in lastOpenedBy, not the stack. The static calls work
 * through self, which onCreate() sets; before that they have no effect on menus.
 */
#include "ui/menus/moo_manager.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/menus/moo_menu.h"
#include "ui/screens/moo_message_box.h"

namespace adeda {

ADEDA_COMPONENT(MooManager);

void MooManager::onCreate() {
    self = this;
    for (const Handle<SceneObject> child : object().children()) {
        if (const Handle<MooMenu> menu = child->get<MooMenu>()) menuList.push_back(menu);
    }
}

void MooManager::show(std::string_view menuName) {
    if (!self) return log::info("MooManager not loaded yet...");
    self->showMenu(menuName, false, "");
}

void MooManager::showMenu(std::string_view menuName, bool isReturningFromBackButton,
                          const std::string& overridePrevious) {
    // Read before the other overload runs, since that one changes the stack and with it the
    // current menu.
    const std::string previous = currentMenu() ? currentMenu()->name() : "";
    const Handle<MooMenu> menu = getMenu(menuName);
    if (!menu) return log::warning("No such menu: {}", menuName);
    showMenu(menu, isReturningFromBackButton, overridePrevious.empty() ? previous : overridePrevious);
}

void MooManager::showMenu(Handle<MooMenu> inMenu, bool isReturningFromBackButton,
                          const std::string& inPreviousMenu) {
    if (!inMenu) return log::info("showMenu() - null menu");
    // Takes down only the current menu; others further down the stack stay up.
    if (inMenu != currentMenu() && inMenu->hideOthers) hideMenu(currentMenu());
    // Dropping the old entry first keeps a menu from being on the stack twice.
    if (holds(menuStack, inMenu)) hideMenu(inMenu);
    menuStack.push_back(inMenu);

    // Going back leaves the opener alone. If A opened B and B opened C, returning from C to B
    // keeps A as B's opener, so the next step back reaches A instead of bouncing to C.
    if (!isReturningFromBackButton && !inPreviousMenu.empty()) inMenu->lastOpenedBy = inPreviousMenu;
    inMenu->popped_up_by_menu_manager = true;
    // An object that is still active is forced down first, so showing an open menu restarts it.
    if (inMenu->object().activeSelf()) {
        log::info("toggling menu off... " + inMenu->name());
        inMenu->popDown(true);
    }
    inMenu->popUp();
}

void MooManager::showLastMenu() {
    // The copy of the name lasts for the whole call, so the view stays valid even if the menu's
    // own string changes meanwhile.
    if (gotLastMenu()) return showMenu(std::string(currentMenu()->lastOpenedBy), true, "");
    log::error("overriding to intro menu");
    show("moo_intro");
}

void MooManager::hideMenu(Handle<MooMenu> inMenu) {
    if (!inMenu) return;
    // Off the stack before popDown(), so that code run by the closing already sees the new current
    // menu.
    std::erase(menuStack, inMenu);
    inMenu->popDown(true);
}

void MooManager::clearEverything() {
    if (!self) return;
    // Goes through the known menus, not the stack, so menus that are not showing are forced down
    // as well.
    for (const Handle<MooMenu> menu : self->menuList) self->hideMenu(menu);
}

Handle<MooMenu> MooManager::getMenu(std::string_view menuName) const {
    const std::string key = text::lower(menuName);
    Handle<MooMenu> match;
    for (const Handle<MooMenu> menu : menuList) {
        if (!menu) {
            log::info("there's a null menu in your menu list thingie");
        } else if (text::lower(menu->name()) == key) {
            if (match) log::info("getMenu multiple matches: " + menu->name());
            // With several menus of one name the last in the list wins; the clash is only logged.
            match = menu;
        }
    }
    if (!match) log::info("No such menu: {}", menuName);
    return match;
}

Handle<MooMenu> MooManager::currentMenu() const {
    return menuStack.empty() ? nullptr : menuStack.back();
}

std::string MooManager::getCurrentMenuName() const {
    return currentMenu() ? text::lower(currentMenu()->name()) : "";
}

bool MooManager::gotLastMenu() const {
    return currentMenu() && !currentMenu()->lastOpenedBy.empty();
}

bool MooManager::activeMenus() {
    return self && std::ranges::any_of(self->menuStack, [](Handle<MooMenu> menu) {
               return menu && menu->isShown() && !menu->isOverlay;
           });
}

bool MooManager::hideHUD() {
    // Goes by the flags of all known menus, whether they are on the stack or not.
    return self &&
           std::ranges::any_of(self->menuList, [](Handle<MooMenu> menu) { return menu && menu->hideHUD; });
}

void MooManager::messageBoxOK(const std::string& inTitle, const std::string& inBody,
                              std::function<void()> inOKFunction, const std::string& oktext,
                              const std::string& optionalOK) {
    const Handle<Moo_MessageBox> box = getMenu(Moo_MessageBox::kKey).as<Moo_MessageBox>();
    if (!box) return;
    // Filled in before it is shown, so that popUp() finds the texts and the function in place.
    // Without a box the request is dropped and the function is never handed over.
    box->prepareOKBox(inTitle, inBody, std::move(inOKFunction), oktext, optionalOK);
    showMenu(Moo_MessageBox::kKey, false, "");
}

void MooManager::messageBoxYesNo(const std::string& inTitle, const std::string& inBody,
                                 std::function<void()> inNoFunction, const std::string& noText,
                                 std::function<void()> inYesFunction, const std::string& yesText,
                                 const std::string& optionalNo, const std::string& optionalYes) {
    const Handle<Moo_MessageBox> box = getMenu(Moo_MessageBox::kKey).as<Moo_MessageBox>();
    if (!box) return;
    box->prepareYesNoBox(inTitle, inBody, std::move(inNoFunction), noText, std::move(inYesFunction), yesText,
                         optionalNo, optionalYes);
    // Shown by name, which records the menu underneath as the box's opener, so showLastMenu() can
    // lead back to it.
    showMenu(Moo_MessageBox::kKey, false, "");
}

}  // namespace adeda

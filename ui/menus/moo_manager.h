#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class MooMenu;

/// Finds menus by the names of their objects, whatever the case, and stacks those that are shown.
class MooManager : public Component {
public:
    static inline Handle<MooManager> self;

    /// Menus on direct children are added at creation; list here only those that sit elsewhere.
    std::vector<Handle<MooMenu>> menuList;
    std::vector<Handle<MooMenu>> menuStack;  ///< the last is the current menu

    static void show(std::string_view menuName);
    void showMenu(std::string_view menuName, bool isReturningFromBackButton,
                  const std::string& overridePrevious);
    void showMenu(Handle<MooMenu> inMenu, bool isReturningFromBackButton, const std::string& inPreviousMenu);
    /// Returns to the menu that opened the current one.
    void showLastMenu();
    void hideMenu(Handle<MooMenu> inMenu);
    static void clearEverything();
    static void hideAllMenus() { clearEverything(); }
    static void hideEverythign() { clearEverything(); }
    static void menu_did_close(Handle<MooMenu> /*inMenu*/) {}

    Handle<MooMenu> getMenu(std::string_view menuName) const;
    Handle<MooMenu> currentMenu() const;
    /// In lower case; empty without one.
    std::string getCurrentMenuName() const;
    bool gotLastMenu() const;
    /// Some menu that is not an overlay is up or on its way up.
    static bool activeMenus();
    static bool hideHUD();

    /// An `optional...` name other than "empty" renames that button's object.
    void messageBoxOK(const std::string& inTitle, const std::string& inBody,
                      std::function<void()> inOKFunction, const std::string& oktext,
                      const std::string& optionalOK = "empty");
    void messageBoxYesNo(const std::string& inTitle, const std::string& inBody,
                         std::function<void()> inNoFunction, const std::string& noText,
                         std::function<void()> inYesFunction, const std::string& yesText,
                         const std::string& optionalNo = "empty", const std::string& optionalYes = "empty");

    void storedFields(Fields& f) override { f(menuList); }
    void onCreate() override;
};

}  // namespace adeda

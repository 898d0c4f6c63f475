/*
 * Declares a reusable dialog whose content is replaced by one of two prepare methods before it is
 * shown. The button strings "yes", "no" and "ok" select which stored callback runs.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/menus/moo_menu.h"

namespace adeda {

class Label;
class MooButton;

/// "moo_messagebox": a dialog with one button or two, filled in through the MooManager.
class Moo_MessageBox : public MooMenu {
public:
    using okFunction = std::function<void()>;
    static constexpr const char* kKey = "moo_messagebox";

    Handle<MooButton> btn_yes, btn_no, btn_ok;  ///< their strings are "yes", "no" and "ok"
    Handle<Label> lbl_yes, lbl_no, lbl_ok;
    Handle<Label> title, body;

    static void show();
    void prepareOKBox(const std::string& inTitle, const std::string& inMessage, okFunction inOKFunction,
                      const std::string& okText, const std::string& optionalOK);
    // The "no" arguments come before the "yes" ones. Both callbacks have the same type, so the
    // compiler will not notice if they are swapped.
    void prepareYesNoBox(const std::string& inTitle, const std::string& inMessage, okFunction inNoFunction,
                         const std::string& noText, okFunction inYesFunction, const std::string& yesText,
                         const std::string& optionalNo, const std::string& optionalYes);

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(btn_yes, btn_no, btn_ok, lbl_yes, lbl_no, lbl_ok, title, body);
    }
    void buttonPressed(std::string_view inString) override;
    void safeUpdate() override {}

private:
    // Either the first is in use or the other two are; the prepare methods set the unused ones to
    // nullptr.
    okFunction current_ok_function, current_no_function, current_yes_function;
};

}  // namespace adeda

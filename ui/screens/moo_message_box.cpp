/*
 * Fills a shared dialog with texts and callbacks, then runs the callback that belongs to the
 * pressed button. Each prepare method sets all three callbacks and the visibility of all three
 * buttons, so nothing carries over from the previous use of the box. A press closes the box first
 * and answers afterwards, which lets the answer prepare and show another one.
 */
#include "ui/screens/moo_message_box.h"

#include "engine/uikit/label.h"
#include "ui/menus/moo_button.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"

namespace adeda {

ADEDA_COMPONENT(Moo_MessageBox);

namespace {

// Gives a button its caption and shows it. The name "empty" means that the object keeps the name
// it has, which may be one from an earlier dialog.
void offer(Handle<MooButton> button, Handle<Label> label, const std::string& text,
           const std::string& newName) {
    setText(label, text);
    if (button && newName != "empty") button->object().setName(newName);
    setShown(button, true);
}

}  // namespace

void Moo_MessageBox::show() {
    MooManager::show(kKey);
}

void Moo_MessageBox::prepareOKBox(const std::string& inTitle, const std::string& inMessage,
                                  okFunction inOKFunction, const std::string& okText,
                                  const std::string& optionalOK) {
    current_ok_function = std::move(inOKFunction);
    current_no_function = nullptr;
    current_yes_function = nullptr;
    setText(title, inTitle);
    setText(body, inMessage);
    setShown(btn_no, false);
    setShown(btn_yes, false);
    offer(btn_ok, lbl_ok, okText, optionalOK);
}

void Moo_MessageBox::prepareYesNoBox(const std::string& inTitle, const std::string& inMessage,
                                     okFunction inNoFunction, const std::string& noText,
                                     okFunction inYesFunction, const std::string& yesText,
                                     const std::string& optionalNo, const std::string& optionalYes) {
    current_ok_function = nullptr;
    current_no_function = std::move(inNoFunction);
    current_yes_function = std::move(inYesFunction);
    setText(title, inTitle);
    setText(body, inMessage);
    offer(btn_no, lbl_no, noText, optionalNo);
    offer(btn_yes, lbl_yes, yesText, optionalYes);
    setShown(btn_ok, false);
}

void Moo_MessageBox::buttonPressed(std::string_view inString) {
    MooMenu::buttonPressed(inString);
    // Closing has to precede the answer: if the answer opened this box again, a later popDown
    // would close the new dialog.
    popDown(false);
    // The menu beneath is the current one again; else the next menu would hide this box and leave that one
    // up.
    if (MooManager::self) std::erase(MooManager::self->menuStack, Handle<MooMenu>{this});
    okFunction answer;  // a copy, since it may prepare the next box
    if (inString == "yes") answer = current_yes_function;
    if (inString == "no") answer = current_no_function;
    if (inString == "ok") answer = current_ok_function;
    // An empty callback is allowed and makes the button merely close the box; calling an empty
    // std::function would throw.
    if (answer) answer();
}

}  // namespace adeda

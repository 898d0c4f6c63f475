/*
 * Builds the dialogs that lie over the rest of the UI: the message box, the end-of-drive question,
 * the leaving question and the advert wait panel. The message box is a menu whose component keeps
 * handles to its texts and buttons. The others are panels that start hidden and are returned, so
 * the caller holds what it needs to show them.
 */
#include "content/screens/menus/menus.h"
#include "engine/platform/application.h"
#include "ui/menus/moo_button.h"
#include "ui/screens/backscreen_handler.h"
#include "ui/screens/level_end_handler.h"
#include "ui/screens/moo_message_box.h"

namespace adeda::content {
namespace {

Handle<Label> captionOf(Handle<MooButton> button) {
    return button->object().findChild("caption")->get<Label>();
}

Node addBodyText(Node card, const std::string& text) {
    // The last inset is a button's height plus a margin on either side, so long text wraps above
    // the button row.
    return card.label("body", text, kBody.sized(28).wrapping(),
                      kWhole.inset(48, 60, 48, kTouchSize + 2 * kMargin));
}

}  // namespace

void addMessageBox(Node menus) {
    const Node screen = addMenu(menus, "moo_messagebox", depth::kDialog);
    Moo_MessageBox& box = *screen.add<Moo_MessageBox>();
    box.hideOthers = false;

    addShade(screen);
    const Node card = addDialog(screen, "", {720, 350});
    // addDialog returns only the card, so the title it made is looked up by name.
    box.title = card.object().findDescendant("title")->get<Label>();
    box.body = addBodyText(card, "");
    box.btn_no = addMenuButton(card, "no", {"NO"}, buttonSlot(0, 2, 300));
    box.btn_yes = addMenuButton(card, "yes", {"YES", "", hue::kYellow}, buttonSlot(1, 2, 300));
    // OK is placed as the only button of a row and NO and YES as a pair, so the two sets are
    // alternatives for the same space.
    box.btn_ok = addMenuButton(card, "ok", {"OK", "", hue::kYellow}, buttonSlot(0, 1, 300));
    box.lbl_no = captionOf(box.btn_no);
    box.lbl_yes = captionOf(box.btn_yes);
    box.lbl_ok = captionOf(box.btn_ok);
}

Node addLevelEndDialog(Node root) {
    const Node panel = root.panel("level_end_panel", depth::kDialog).hidden();
    addShade(panel);
    const Node card = addDialog(panel, "END THE DRIVE?", {720, 290});
    addBodyText(card, "Your packages and records are saved.");
    addButton(card, "btn_levelend_no", {"NOT YET", "icon_back"}, buttonSlot(0, 2, 310))
        .add<LevelEndHandler>();
    // Both buttons carry the same handler, and this flag alone tells the accepting one from the
    // other.
    addButton(card, "btn_levelend_yes", {"GARAGE", "icon_home", hue::kYellow}, buttonSlot(1, 2, 310))
        .add<LevelEndHandler>()
        ->confirms = true;
    return panel;
}

Node addBackScreen(Node root) {
    using enum Backscreen_Handler::buttons;
    const Node panel = root.panel("back_screen", depth::kBackScreen).hidden();
    addShade(panel);
    const Node card = addDialog(panel, "LEAVING SO SOON?", {860, 290}, {0, 40});
    addBodyText(card, "The city will be here when you get back.");
    // A build that names no store has no page to rate it on, so it offers no button for that.
    const bool canRate = !application::settings().storeUrl.empty();
    // The count sets the width of the row and slot fills it from one end: QUIT, RATE, STAY take 0,
    // 1, 2 of 3, or QUIT and STAY take 0 and 1 of 2.
    const int buttonCount = canRate ? 3 : 2;
    int slot = 0;
    addButton(card, "btn_quit", {"QUIT", "icon_power", hue::kRed}, buttonSlot(slot++, buttonCount, 264))
        .add<Backscreen_Handler>()
        ->button = yes;
    if (canRate) {
        addButton(card, "btn_rate", {"RATE", "icon_star", hue::kPurple}, buttonSlot(slot++, buttonCount, 264))
            .add<Backscreen_Handler>()
            ->button = rate;
    }
    addButton(card, "btn_stay", {"STAY", "icon_play", hue::kYellow}, buttonSlot(slot, buttonCount, 264))
        .add<Backscreen_Handler>()
        ->button = no;
    // The offsets come to -216, 0 and 216, so tiles 200 wide stand 16 apart.
    for (int slot = 0; slot < 3; ++slot) {
        addPromotion(panel, "promotion" + std::to_string(slot), slot,
                     at(kMiddle, {(slot - 1) * 216.0f, -234}, 200));
    }
    return panel;
}

Node addAdvertWaitPanel(Node root) {
    const Node panel = root.panel("advert_wait_panel", depth::kAdvertWait).hidden().touchable();
    addBackdrop(panel, 0.5f);
    pulsing(panel.sprite("icon_flag", at(kMiddle, {0, 80}, 110), hue::kYellow));
    panel.label("words", "Back in a moment\u2026", kTitle, at(kMiddle, {0, -30}, {900, 64}));
    return panel;
}

}  // namespace adeda::content

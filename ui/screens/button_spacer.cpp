/*
 * Lays out the race grid by cloning the first button for each further level and shifting the clone
 * by its cell. Both lists get their entries in level order, so the level is the index, with the
 * first button at 0. This holds for one call of forceStart(): a second would append another set.
 */
#include "ui/screens/button_spacer.h"

#include "core/level_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/uikit/widget.h"
#include "missions/clicky_unlocky.h"
#include "ui/menus/moo_button.h"
#include "ui/menus/switches.h"

namespace adeda {

ADEDA_COMPONENT(ButtonSpacer);

void ButtonSpacer::forceStart() {
    if (!initialButton) return log::error("The race grid has no first button");
    allButtons.push_back(initialButton->get<Widget>());
    allclickies.push_back(initialButton);
    for (int level = 1; level < LevelManager::maxLevels; ++level) addButton(level);
    initialButton->doUpdate(true);
}

void ButtonSpacer::addButton(int level) {
    const Handle<SceneObject> button = instantiate(initialButton->object(), initialButton->object().parent());
    button->setName("vs" + std::to_string(level));
    button->get<MooButton>()->myInt = level;

    const Handle<Widget> widget = button->get<Widget>();
    // Cells fill downwards, then to the right. Level 5 has column floor(5 / 2) = 2 and row 5 % 2 =
    // 1, so a spacing of 200 moves it 400 right and 200 down.
    const auto right = static_cast<float>(vxSpacing * xCellForIndex(level));
    const auto down = static_cast<float>(vySpacing * yCellForIndex(level));
    // Opposite edges move by the same amount, so the clone keeps the first button's size.
    widget->leftAnchor.absolute += right;
    widget->rightAnchor.absolute += right;
    widget->topAnchor.absolute -= down;
    widget->bottomAnchor.absolute -= down;
    widget->updateAnchors();
    allButtons.push_back(widget);

    const Handle<ClickyUnlocky> clicky = button->get<ClickyUnlocky>();
    for (const Handle<SceneObject> icon : clicky->icons) setShown(icon, false);
    clicky->myCarID = level;
    clicky->doUpdate(true, elementOrEmpty(levelTextures, level));
    allclickies.push_back(clicky);
}

void ButtonSpacer::reFixButtons() {
    for (const Handle<Widget> button : allButtons) {
        if (button) button->updateAnchors();
    }
}

}  // namespace adeda

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class ClickyUnlocky;
class Texture;
class Widget;

/// Builds the race grid, two rows high, out of copies of its first button.
class ButtonSpacer : public Component {
public:
    /// "vs0". Its object has a widget with four anchors, and a MooButton that sends its number to the menu.
    Handle<ClickyUnlocky> initialButton;
    int vxSpacing = 200;  ///< UI units
    int vySpacing = 200;
    std::vector<Ref<Texture>> levelTextures;  ///< by race; the first button keeps the picture it has

    std::vector<Handle<Widget>> allButtons;
    std::vector<Handle<ClickyUnlocky>> allclickies;

    void forceStart();
    static int xCellForIndex(int inVal) { return floorToInt(inVal / 2.0); }
    static int yCellForIndex(int inVal) { return inVal % 2; }
    void reFixButtons();
    void unFixButtons() { reFixButtons(); }

    void storedFields(Fields& f) override { f(initialButton, vxSpacing, vySpacing, levelTextures); }

private:
    void addButton(int level);
};

}  // namespace adeda

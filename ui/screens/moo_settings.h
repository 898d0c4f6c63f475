#pragma once

#include "ui/menus/moo_menu.h"

namespace adeda {

/// "moo_settings": rows of SettingChoice buttons, and "btn_back". Must be opaque.
class Moo_Settings : public MooMenu {
public:
    static void show();

    void safeStart() override {}
    void buttonPressed(std::string_view inString) override;
    void safePoppingUp() override { safeUpdate(); }
    void safeUpdate() override;
    void didPopUp() override;
};

}  // namespace adeda

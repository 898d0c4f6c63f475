#pragma once

#include "ui/menus/moo_menu.h"

namespace adeda {

/// "moo_loading": the title screen. It starts the city's load after a second, and stays up behind the loading
/// panel until the detection screen takes over.
class Moo_Loading : public MooMenu {
public:
    static inline Handle<Moo_Loading> self;

    static void show();

    void safeStart() override {}
    void buttonPressed(std::string_view) override {}
    void safeUpdate() override;
    void didPopUp() override;
    void popUp() override;

private:
    double popupTime = -1;
    bool calledInit = false;
};

}  // namespace adeda

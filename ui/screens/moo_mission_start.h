#pragma once

#include <string>

#include "ui/menus/moo_menu.h"

namespace adeda {

class Label;
class Widget;

/// "moo_missionstart": opens every race and mission with a title and a typed-out description. A race counts
/// down on the HUD's ticker and starts by itself; a mission waits for "btn_play" or "btn_cancel".
class Moo_MissionStart : public MooMenu {
public:
    static inline bool doingIntro = false;

    Handle<Label> titleLabel;
    Handle<Label> descriptionLabel;
    Handle<Widget> walkie_start, walkie_end, walkie_ingame;  ///< optional; made transparent at each pop-up
    Handle<SceneObject> blinkText;                           ///< a hint with a widget on it
    float minUpdateTime = 0.05f;                             ///< s between two typed characters

    static void show();
    /// Ends an intro whose race or mission has ended before its start, and what the intro opened.
    static void close();

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(titleLabel, descriptionLabel, walkie_start, walkie_end, walkie_ingame, blinkText, minUpdateTime);
    }
    void safeStart() override;
    void buttonPressed(std::string_view inString) override;
    void safePoppingUp() override;
    void safeUpdate() override;
    void didPopUp() override;
    void didPopDown(bool forced) override;
    void popUp() override;
    void popDown(bool forced) override;

private:
    void hideWalkies();
    void blink();
    void typeOut(const std::string& text);
    void introduceMission();
    void countDown();
    /// True once, when that many seconds of the intro have passed.
    bool isDue(bool& done, float seconds) const;
    static void followPlayer();

    struct CountdownSteps {
        bool race_doneX = false, race_done3 = false, race_camSwitch = false, race_done2 = false;
        bool race_done1 = false, race_doneGo = false, race_transferred = false;
    };

    CountdownSteps steps_;
    Handle<Widget> blinkWidget;
    float blinkSpeed = 0;  ///< s since the hint last blinked
    double lastUpdateTime = 0;
    int charsCopied = 0;
    double poppedUpTime = -1;  ///< -1 once a mission's camera has been handed over
};

}  // namespace adeda

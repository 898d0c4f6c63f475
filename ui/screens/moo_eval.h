#pragma once

#include <array>
#include <vector>

#include "ui/menus/moo_menu.h"

namespace adeda {

class Label;

/// "moo_eval": the result card of a race or mission, with "btn_eval_retry" and "btn_eval_close". The world
/// runs on behind it. An audio source on its object plays the stars' blips.
class Moo_Eval : public MooMenu {
public:
    static constexpr int kStarCount = 4;
    using StarSlots = std::array<Handle<SceneObject>, kStarCount>;  ///< each with a sprite

    static inline Handle<Moo_Eval> self;
    static inline bool doingEval = false;

    /// One picture for each place, first to sixth. It glides from the local pose of `img_eval_start` to that
    /// of `img_eval_end`, so all are siblings and the pictures have no anchors.
    std::array<Handle<SceneObject>, 6> img_eval_sources;
    Handle<SceneObject> img_eval_start, img_eval_end;
    float img_eval_speed = 2;  ///< per second
    Handle<Label> bonusText;
    StarSlots starSpritesOn, starSpritesOff;  ///< this run
    StarSlots alltimeOn, alltimeOff;          ///< the best so far
    std::vector<Handle<SceneObject>> panels;  ///< 0 the usual card, 1 the tutorial's
    std::vector<Handle<SceneObject>> buttons;

    static void show();
    void evalRetry();
    static void evalClose(bool returnToMenu);
    void gotoPanel(int inVal);

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(img_eval_sources, img_eval_start, img_eval_end, img_eval_speed, bonusText, starSpritesOn,
          starSpritesOff, alltimeOn, alltimeOff, panels, buttons);
    }
    void buttonPressed(std::string_view inString) override;
    void safePoppingUp() override;
    void safeUpdate() override;
    void didPopUp() override;
    void didPopDown(bool forced) override;
    void popUp() override;
    void popDown(bool forced) override;

private:
    void resetStars();
    void takeStarStates();
    void choosePlacePicture();
    void doEval();
    void movePlacePicture();
    void blipDueStars();
    void blip(Handle<SceneObject> on, Handle<SceneObject> off, bool lit);

    Handle<SceneObject> img_eval;
    float evalTime = 0;  ///< s since the card was up
    int starsBlipped_ = 0;
    /// The stars held now, held when the run began, and earned by this run.
    std::array<std::array<bool, kStarCount>, 3> recentStarVals{};
    bool wasFirstRace = false;
};

}  // namespace adeda

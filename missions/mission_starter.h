#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace adeda {

class CStartPlayer;
class Label;
class MissionHandler;
class Slider;
class SpriteWidget;

/// The mission HUD: who has the package, the quarries' health, the "GO" label, and the prompt near a mission
/// giver. It is part of the touch HUD; all of its objects are stored inactive.
class MissionStarter : public Component {
public:
    /// Keeps the start prompt and the missions' minimap markers out of the game.
    static inline bool disableIngameInteraction = true;
    static inline Handle<MissionStarter> self;
    static inline Handle<CStartPlayer> targetPerson;

    // A delivery: the package is with the player, a partner or the other team, or waits to be picked up.
    Handle<SceneObject> gotContraSprite, teamieGotContraSprite, otherTeamGotContraSprite, getContraSprite;
    // A chase: Blue's and Red's health.
    Handle<SceneObject> enemyHealthSprites, enemyHealthSprites2;
    Handle<Slider> enemyHealthBar, enemyHealthBar2;
    std::vector<Handle<SceneObject>> blinkySprites;  ///< pulse when any of the above comes or goes
    float xblinkySpriteBlinkSize = 1.2f;

    // The prompt
    Handle<SceneObject> startObject, previewObject, cancelObject;
    Handle<SpriteWidget> dotObject;  ///< with a FollowTarget, which keeps it over the giver
    Handle<SceneObject> arrowObject;
    std::array<Handle<SceneObject>, 4> sub_star_on, sub_star_off;
    Handle<Label> infoLabel;
    Curve superPosition;  ///< distance (0..1 of 100 m) to how far the preview has shrunk

    Handle<Label> goSprite;
    Curve goXCurve, goYCurve, goZCurve;  ///< its scale over 0..1; z is its alpha too

    float goTimer = -1;
    bool miniRefresh = false;

    /// The mission on offer, or being played.
    static Handle<MissionHandler> currentMisison() { return _currentMission; }
    static void SetCurrent(Handle<CStartPlayer> inPlayer, Handle<MissionHandler> inMission) {
        targetPerson = inPlayer;
        _currentMission = inMission;
    }
    void showGO();
    void hideGO();
    void buttonPressed(std::string_view inString);
    void refreshUIElements() { miniRefresh = true; }
    /// Whether that changed anything.
    static bool checkActive(Handle<SceneObject> object, bool active);

    void storedFields(Fields& f) override {
        f(gotContraSprite, teamieGotContraSprite, otherTeamGotContraSprite, getContraSprite,
          enemyHealthSprites, enemyHealthSprites2, enemyHealthBar, enemyHealthBar2, blinkySprites,
          xblinkySpriteBlinkSize);
        f(startObject, previewObject, cancelObject, dotObject, arrowObject, sub_star_on, sub_star_off,
          infoLabel, superPosition, goSprite, goXCurve, goYCurve, goZCurve);
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(Message& m) override;

private:
    // These two return whether an indicator came or went.
    bool showPackageState(const MissionHandler& mission);
    bool showQuarryHealth(const MissionHandler& mission);
    void pulse(bool restart);
    void animateGo();
    void hidePrompt();
    void updatePrompt(MissionHandler& mission);
    void redrawPrompt(MissionHandler& mission, bool inBox, bool giverVisible);
    void updatePreview();

    static inline Handle<MissionHandler> _currentMission;
    bool lastInBox = false;
    bool lastFareVisible = false;
};

}  // namespace adeda

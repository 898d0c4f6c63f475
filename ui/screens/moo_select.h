#pragma once

#include <vector>

#include "ui/menus/moo_menu.h"

namespace adeda {

class ButtonSpacer;
class Camera;
class Label;
class RaceHandler;
class RaceWaypoint;
class ScrollView;
class SpriteWidget;

/// "moo_select": where the player picks a race, the tutorial or free play.
class Moo_Select : public MooMenu {
public:
    static constexpr int kGridPanel = 0;  ///< "btn_freeplay", "btn_back", "btn_options", "btn_tutorial_panel"
    static constexpr int kDetailPanel = 1;    ///< "btn_play", "btn_back"
    static constexpr int kTutorialPanel = 2;  ///< "btn_tutorial", "btn_notutorial"

    static inline Handle<Moo_Select> self;
    static inline int _currentPanel = kGridPanel;

    /// The garage set shows behind the grid and the tutorial offer.
    std::vector<Handle<SceneObject>> panels;
    Handle<ButtonSpacer> initialSpacer;
    Handle<ScrollView> centerer;
    Handle<Label> panboth_noslabel;  ///< the star total, "05/64"

    Handle<Label> pan1_title;
    Handle<Label> pan1_bonustext;
    std::vector<Handle<SpriteWidget>> pan1_stars_enabled, pan1_stars_disabled;  ///< four each
    Handle<SpriteWidget> pan1_button_race;

    /// Flies along the chosen race behind the detail panel. Its object is inactive, outside the UI root, kept
    /// across scenes, and drawn after the garage camera.
    Handle<Camera> previewCamera;
    float xpreviewCameraSpeed = 1;   ///< m/s
    float xpreviewCameraHeight = 5;  ///< m above the waypoints

    Handle<RaceHandler> cachedHandler;  ///< the chosen race

    static void show();
    /// A race button was clicked.
    void setCar(int inVal);
    void gotoPanel(int inPanel);
    void startRace(Handle<RaceHandler> inHandler);
    /// Holds the player's vehicle still while this screen is up.
    static void pauseCar(bool inVal);
    int wrapWaypoint(int inPoint) const;

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(panels, initialSpacer, centerer, panboth_noslabel, pan1_title, pan1_bonustext, pan1_stars_enabled,
          pan1_stars_disabled, pan1_button_race, previewCamera, xpreviewCameraSpeed, xpreviewCameraHeight);
    }
    void onPhysicsStep() override;
    void onMessage(Message& m) override;
    void safeStart() override {}
    void buttonPressed(std::string_view inString) override;
    void safePoppingUp() override;
    void safeUpdate() override;
    void didPopUp() override;
    void popUp() override;
    void popDown(bool forced) override;

private:
    void chooseRace(int level);
    void startFreePlay();
    static Routine handOverNewVehicle();
    void returnToGarage();
    void showStarTotal();
    void showRaceDetail();
    void centreGrid();

    void beginPreview();
    void hidePreview();
    void flyPreview();

    Vec3 previewCameraLerpPosition;  ///< zero until a race is chosen
    int previewCameraTarget = -1;    ///< the id of the waypoint ahead
    Handle<RaceWaypoint> cachedWaypoint;
    bool updateStars = false;
    int starIndex = 0;        ///< the grid's stars light up one a physics step
    double poppedUpTime = 0;  ///< 0 once the grid has been centred
};

}  // namespace adeda

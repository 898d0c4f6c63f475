#pragma once

#include <vector>

#include "ui/menus/moo_menu.h"

namespace adeda {

class Label;
class Motorcycle_Controller;
class Rigidbody;
class ScrollView;
class Slider;
class SpriteWidget;

/// "moo_garage": shows the catalogue's vehicles on the turntable and lets the player choose one.
class Moo_Garage : public MooMenu {
public:
    static inline Handle<Moo_Garage> self;
    static inline bool isOpen = false;
    static inline bool hasOpenedOnce = false;
    static inline int currentCarID = 0;    ///< the vehicle shown
    static inline int autoLoadCarID = -1;  ///< shown at the next pop-up instead of the chosen vehicle
    static inline bool pendingSelection = false;

    // Panels, of which one is shown.
    Handle<SceneObject> sub_buttons;  ///< "btn_gotoRaces", "btn_gotoCars", "btn_settings", "btn_gotoLevels"
    Handle<SceneObject> sub_cars;     ///< "prev", "next", "btn_selectcar", "btn_cancelCar"
    Handle<SceneObject> sub_comingSoon;  ///< "gotoMain"; must be opaque, as no camera draws behind it

    std::vector<Handle<SpriteWidget>> vuList;  ///< up to 16 level meters; the music moves their top anchors
    Handle<SceneObject> btn_selectCar;
    Handle<Slider> sliderSpeed, sliderAccel, sliderClimb;
    Handle<Label> infoLabel;
    /// Found in the city by its name, "named_turntable_spawnpoint", when left empty.
    Handle<SceneObject> spawnPoint;
    float defaultOrbit = 217;  ///< degrees

    // The vehicle list. Its buttons send "setCar" with their vehicle's id to this menu.
    bool disableScroller = true;  ///< no centring or scaling
    Handle<ScrollView> centerComponent;
    std::vector<Handle<SceneObject>> dragButtons;  ///< by vehicle id
    float selectedButtonScale = 1.1f;
    float adjacentButtonScale = 0.88f;
    float middleButtonScale = 0.8f;
    float outerButtonScale = 0.74f;
    float buttonScaleSpeed = 2;

    Handle<SceneObject> currentPanel;
    Handle<SceneObject> previewCar;
    Handle<Motorcycle_Controller> cachedController;
    Handle<Rigidbody> cachedRigidBody;

    static void show();
    void setCar(int inCar) { displayCar(inCar, true); }
    void displayCar(int inCar, bool doPanel);
    void setPanel(Handle<SceneObject> inObj);
    /// Starts play with that vehicle at once.
    void loadCar(int inCarID, bool continueAnyway);
    /// The copy on the turntable must not outlive the visit, or it would listen to the player's keys.
    static void removePreview();
    void checkConnections();
    static void disableColliders(SceneObject& inTransform);

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(sub_buttons, sub_cars, sub_comingSoon, vuList, btn_selectCar, sliderSpeed, sliderAccel, sliderClimb,
          infoLabel, spawnPoint, defaultOrbit, disableScroller, centerComponent, dragButtons,
          selectedButtonScale, adjacentButtonScale, middleButtonScale, outerButtonScale, buttonScaleSpeed);
    }
    void onFirstFrame() override {}
    void onMessage(Message& m) override;
    void buttonPressed(std::string_view inString) override;
    void safePoppingUp() override;
    void safeUpdate() override;
    void didPopUp() override;
    void didPopDown(bool forced) override;
    void popUp() override;
    void popDown(bool forced) override;

private:
    void showNeighbour(int step);
    void spawnPreview();
    void centreList();
    void updateCar();
    void scaleListButtons();
    void placeCamera();
    void easeSliders();

    float sSpeedActual = 0.5f, sAccelActual = 0.5f, sClimbActual = 0.5f;
    bool appliedRapidTesting = false;
};

}  // namespace adeda

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Competitor;
class FollowTarget;
class Label;
class Motorcycle_Controller;
class SpriteWidget;

/// The HUD's voice: the three-line message ticker, the race widgets and hints, the odometer, and the texts
/// about locked vehicles. It sits on an object that is active whenever the HUD is.
class Instructor : public Component {
public:
    static inline Handle<Instructor> self;

    void storedFields(Fields& f) override {
        f(line1, line2, line3, displayTime, distanceLabel, NOSLabel);
        f(lapLabel, posLabel, driftLabel, driftSpeed, crawlSpeed, markerSprites, anchorSprites, fuelSpriteBG,
          fuelSpriteReal, fuelSpriteBack, carButtons, hideyStuff, touchOnlyObjects, fips);
        f(boostText, boostText_Touch, boostText2, boostText2_Touch, driftText, driftText_Touch, driftText2,
          driftText2_Touch);
    }
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(Message& m) override;

    // The ticker

    static inline bool showingUnlock = false;  ///< only unlock messages get through
    static inline bool forceTick = false;      ///< redraw the race widgets in the next step
    static inline bool lastWasFinishedMessage =
        false;  ///< set by a caller after its push; every push clears it

    Handle<Label> line1, line2, line3;      ///< top (newest) to bottom, each on an inactive object of its own
    Handle<Label> distanceLabel, NOSLabel;  ///< optional; hidden by every push
    float displayTime = 3.14f;              ///< unscaled seconds
    std::string string1, string2, string3;

    /// Pushes one line. Callers clear the ticker by pushing empty lines first.
    static void flash(std::string_view inString, bool init = false, bool isUnlock = false);
    static void flashLines(std::initializer_list<std::string_view> lines);
    static void clearTicker() { flashLines({"", "", ""}); }
    static void flashAlone(std::string_view line) { flashLines({"", "", line}); }
    void doFlash(std::string_view inString, bool init, bool isUnlock);
    /// Lets the lines on screen go in a moment.
    static void stopFlashing();
    /// Redraws the race widgets now.
    static void forceCheck();
    float currentTime() const { return currentTime_; }
    void setCurrentTime(float seconds) { currentTime_ = seconds; }

    // The race widgets

    static inline int lastTotalScore = 0;

    Handle<Label> lapLabel, posLabel;
    Handle<Label> driftLabel;  ///< slides by the relative part of its left anchor: 1.4, 0.64, -0.5
    float driftSpeed = 2;      ///< per second
    float crawlSpeed = 1;      ///< the same, near the middle
    /// One for each race slot; slot 0, the player's, stays hidden.
    std::vector<Handle<SpriteWidget>> markerSprites;
    std::vector<Handle<FollowTarget>> anchorSprites;
    Handle<SpriteWidget> fuelSpriteBG;                  ///< the boost gauge; holds the two filled sprites
    Handle<SpriteWidget> fuelSpriteReal;                ///< follows the fuel
    Handle<SpriteWidget> fuelSpriteBack;                ///< lags behind it
    std::array<Handle<SceneObject>, 9> carButtons;      ///< optional; all but the first are kept hidden
    std::vector<Handle<SceneObject>> hideyStuff;        ///< shown while paused; stored inactive
    std::vector<Handle<SceneObject>> touchOnlyObjects;  ///< shown without tilt steering
    /// The hints of the four tutorial steps, for tilt and for touch; stored inactive.
    Handle<SceneObject> boostText, boostText_Touch, boostText2, boostText2_Touch;
    Handle<SceneObject> driftText, driftText_Touch, driftText2, driftText2_Touch;
    Handle<Label> fips;  ///< the lite mode's frame counter
    bool showingHideyStuff = false;

    void UpdateUI();
    void fuelConsumed();
    void showHideyStuff();
    void hideHideyStuff();
    void updateHideyStuff();
    void hideyOnClick();
    void showBoostHint();
    void showBoostHint2();
    void showDriftHint();
    void showDriftHint2();
    void hideBoostHint();
    void hideBoostHint2();
    void hideDriftHint();
    void hideDriftHint2();
    void updateTouchObjs();

    // The odometer

    /// Metres, over every run of the game.
    static float distanceDriven();
    static void setDistanceDriven(float metres);
    /// At most every ten seconds.
    static void saveDistanceDriven();
    /// Writes the odometer and saves now: for a pause and for quitting.
    static void flushDistanceDriven();

    // Choosing a vehicle

    static std::string getErrorForCar(int inCar);
    /// Starts play with that vehicle, or tells why it is locked.
    static void tryCar(int inCar, bool continueAnyway = false);
    void setCar(int inVal);
    void flashUnlock(int inVal);
    /// The catalogue has the rules that count; these two let everything through and announce nothing.
    static bool isCarUnlocked(int /*inCar*/, int /*inCoins*/, float /*inDistance*/, int /*numMissions*/ = 0) {
        return true;
    }
    bool checkUnlocks(int, int, float, float, int, int, int, int, int, int) { return false; }
    static int getHighestNos5();
    static int getHighestDistance5();

private:
    // Steps of UpdateUI that belong to the ticker and the odometer.
    void timeOutTicker();
    void stepOdometer();
    void showLines(bool shown);
    void hideRaceLabels();
    void hideCarButtons();

    bool shouldHideRaceWidgets() const;
    void hideRaceWidgets();
    void updateDriftLabel(const Motorcycle_Controller& car, bool hide);
    void slideDriftLabel(bool drifting);
    void updateLapLabel(int lap, bool hide, bool redraw);
    void updatePlaceLabel(bool hide, bool redraw);
    /// False during the intro, when the label is left blank.
    static bool showStanding(Handle<Label> label, std::string_view caption, int value, int outOf, bool hide);
    void updateRivalMarkers(const Competitor& player, bool hide);
    void showRivalMarker(int slot, bool shown);
    void updateBoostGauge(float fuel, bool hide);
    void countFrames();
    void showRunningHints();
    void hideHints();

    float currentTime_ = 0;

    static inline double _distanceDriven = 0;
    static inline bool loadOriginalDistanceValue = true;
    static inline double lastSaveTime = 0;
    Vec3 lastPos;
    float lastDistance = 0;

    bool lastDrifting = false;
    bool lastDriftLabel = false;
    float driftTarget = 0;
    float driftActual = 0;
    Vec3 lastDriftPos;
    float totalDriftLength = 0;  ///< m
    double lastDriftTime = 0;
    int lastLap = -1;
    int lastPlace = -1;
    bool lastDoHide = false;
    double fuelConsumptionTime = 0;  ///< until when the lagging fill holds
    float exampleCounter = 0;
    double lastFipsTime = 0;
    std::array<int, 6> lastFipsFrames{};  ///< the running second first
};

}  // namespace adeda

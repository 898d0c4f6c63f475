#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace adeda {

/// Moves the player between the game's places: loading, the garage, the race-select screen and the city.
class Screen_Manager : public Component {
public:
    static constexpr const char* SCENE_NAME_DRIFTCITY = "scene_TheCity";
    static constexpr const char* SCENE_NAME_STUNTCITY = "scene_ZivAdeda";
    static constexpr const char* SCENE_NAME_MAIN = "scene_Main";
    static constexpr const char* SCENE_NAME_GARAGE = "scene_Garage";
    static constexpr const char* SCENE_NAME_DEBUG = "scene_Debug";
    static constexpr const char* SCENE_NAME_LEVELEND = "scene_LevelEnd";
    /// An always active object whose first child is the garage set.
    static constexpr const char* kGarageContainer = "xx_named_Garage_Container";

    static inline Handle<Screen_Manager> Instance;
    static inline bool currentlyStunt = true;
    static inline float debugTimer = 0;  ///< s until the HUD returns after an intro; 0 is idle

    bool firstTime = true;    ///< the HUD has never been shown
    float loadInFrames = -1;  ///< counts down in play after the first HUD; -1 is idle

    /// For the buttons whose string begins "global_".
    static void ProcessClick(std::string_view inString);
    void buttonPressed(std::string_view inString);

    void GotoGarage();
    /// Cancels a running mission or race instead.
    void GotoLevelSelect(bool doControls);
    void GotoGame();
    void GotoLoading(bool isStunt);
    void GotoMainMenu();
    void ShowHud(bool reloadHud, bool sendCarToCam);
    /// Takes the garage set out of the picture and gives the view back to the game camera.
    static void showCity();

    void onCreate() override;
    void onFrame() override;
    void onMessage(Message& m) override;

private:
    void countDownLoadIn();
};

}  // namespace adeda

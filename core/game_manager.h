#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

struct SceneLoad;

/// The one manager that outlives every scene. It starts the game, loads scenes, and keeps the stack of the
/// full-screen UI panels that are not menus (loading panel, HUD, back screen).
class GameManager : public Component {
public:
    static inline Handle<GameManager> Instance;
    static inline bool liteMode = false;      ///< build switch: fewer effects and no music
    static inline bool rapidTesting = false;  ///< build switch: skip straight to the race-select screen
    static inline bool levelWasSelected = false;

    std::string MoreGames_URL;
    bool stuntsEnabled = false;  ///< show the stunt labels with the HUD
    bool combosEnabled = false;  ///< show the combo banner with the HUD

    /// The player is driving in the city.
    static bool playerInGame() { return Instance && _playerInGame; }
    static void setPlayerInGame(bool inVal) { _playerInGame = inVal; }
    static bool playerInGarage() { return Instance && _playerInGarage; }
    static void setPlayerInGarage(bool inVal) { _playerInGarage = inVal; }

    /// The size class of the ad banner, 1 or 2.
    static int getScreenSize();
    /// Removes what level editing left behind.
    static void DestroyPreview();

    void storedFields(Fields& f) override { f(MoreGames_URL, stuntsEnabled, combosEnabled); }
    void onCreate() override;
    void onFirstFrame() override;
    void onMessage(Message& m) override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    // Interstitials

    /// Shows one if it is ready, else asks for one.
    bool forceInterstitial();
    Routine ShowInterstitial(bool ShowLoadScreen);
    void resetInterstitialTimer();
    void delayInterstitial();
    void lowerInterstitialTimer();

    // The panel stack

    std::vector<Handle<SceneObject>> activeUIPrefabs;  ///< oldest first

    void displayPrefab(Handle<SceneObject> inObject);
    /// Displays the manager's child of that name, whatever its case.
    static void displayPrefab(std::string_view inString);
    void hidePrefab(Handle<SceneObject> inObject);
    void hideLastPrefab();
    /// Hides the panels but keeps them stacked.
    void hideAllPrefabs();
    void unHideAllPrefabs();
    void removeAllPrefabs();

    // Scene loading

    std::shared_ptr<const SceneLoad> ass;  ///< the background load, while one runs

    void loadScene(const std::string& levelName);

private:
    void displayChildNamed(std::string_view childName);
    Routine loadSceneRoutine(std::string levelName);
    Routine loadingCompleteDialogs(std::string levelName);

    static inline bool _playerInGame = false;
    static inline bool _playerInGarage = false;
    static inline float interstitialCountdownTimer = 120;  ///< s
    static inline float interstitialDefaultTime = 180;     ///< s

    std::vector<Handle<SceneObject>> hiddenPrefabs;
};

}  // namespace adeda

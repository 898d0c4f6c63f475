#pragma once

namespace adeda {

// Knows which overlays are open, and from that whether the world may move. There is no central game loop:
// every behaviour asks one of the gates below before it acts.
class StateManager {
public:
    static inline bool levelLoaded = false;  // the city has loaded; never cleared
    static inline bool levelAssetsLoaded = true;
    static inline bool dump = false;  // trace the steps of shouldThingsTick

    // The result card.
    static void evalOpened();
    static void evalClosed();
    // The race and mission intro.
    static void evalIntroOpened();
    static void evalIntroClosed();
    static void backScreenOpened();
    static void backScreenClosed();
    // The race-select screen.
    static void controlSelectOpened();
    static void controlSelectClosed();
    // The garage.
    static void carSelectOpen();
    static void carSelectClosed();
    // The level-end confirmation.
    static void returnButtonOpen();
    static void returnButtonClosed();
    static void loadingStarted();
    static void loadingFinished();
    static void advertOpened();
    static void advertClosed();

    static bool doingMissionIntro();
    static bool isCarSelectOpen();

    // Nothing covers the game. The result card and the intro do not count: the world runs on behind them.
    static bool allClear();
    static bool shouldThingsTick();
    static bool shouldRacersTick();
    static bool backscreenAvailable();
    static bool carSelectAvailable();
    static bool controlSelectAvailable() { return allClear(); }
    static bool returnButtonAvailable() { return allClear(); }
    static bool loadingAvailable() { return allClear(); }
    static bool evalAvailable() { return allClear(); }
    static bool evalIntroAvailable() { return allClear(); }

    // 0 in play, 1 in the menus, 2 while loading or in the garage.
    static int doMusic();

    // Every overlay has been out of the way for a moment, so an advert would interrupt nothing.
    static bool advertTickable();
    static bool advertAvailable();

    static void dumpEverything();
    static void dumpThings();

private:
    static void trace(const char* step);

    // Times are game seconds; 0 means never.
    static inline bool _evalOpen = false;
    static inline double evalClosedTime = 0;
    static inline bool _evalIntroOpen = false;
    static inline double evalIntroClosedTime = 0;
    static inline bool _backScreenOpen = false;
    static inline double _backScreenCloseTime = 0;
    static inline bool _controlSelectOpen = false;
    static inline double _controlSelectCloseTime = 0;
    static inline bool _carSelectOpen = false;
    static inline double _carSelectCloseTime = 0;
    static inline bool _returnButtonOpen = false;
    static inline double _returnButtonCloseTime = 0;
    static inline bool _currentlyLoading = false;
    static inline double _loadingStartedTime = 0;
    static inline double _loadingFinishedTime = 0;
    static inline bool _advertOpen = false;
    static inline double _advertOpenTime = 0;
    static inline double _advertClosedTime = 0;

    friend class Screen_Manager;
};

}  // namespace adeda

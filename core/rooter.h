#pragma once

#include "engine/scene/component.h"

namespace adeda {

class UiRoot;

/// Sits beside the UI root and holds the panels that the game manager stacks.
class Rooter : public Component {
public:
    static inline Handle<Rooter> self;
    static inline Handle<UiRoot> selfRoot;

    // Each is an inactive child of this object, with a panel of its own.
    Handle<SceneObject> Loading_Prefab;    ///< with a LoadingScroller on its bar
    Handle<SceneObject> LoadingAd_Prefab;  ///< covers the wait for an interstitial
    Handle<SceneObject> MobileHUD_Prefab;  ///< the touch controls and the Instructor
    Handle<SceneObject> BonusText_Prefab;  ///< the SimpleBonusHandler
    Handle<SceneObject> ComboText_Prefab;  ///< the Combo_Handler
    Handle<SceneObject> ConfirmLevelEnd_Prefab;
    Handle<SceneObject> BackScreen_Prefab;  ///< three Backscreen_Handler buttons

    void storedFields(Fields& f) override {
        f(Loading_Prefab, LoadingAd_Prefab, MobileHUD_Prefab, BonusText_Prefab, ComboText_Prefab,
          ConfirmLevelEnd_Prefab, BackScreen_Prefab);
    }
    void onCreate() override;
    void onAppFocus(bool focused) override;
};

}  // namespace adeda

/*
 * Builds the whole UI as one tree and hands its panels to the Rooter. The root comes first, since
 * everything else becomes its child and so outlives scene loads with it. The menus hang under a
 * holder of their own that carries the MooManager, while the loading panel, HUD, labels and
 * dialogs sit straight under the root and are stored in the Rooter's fields.
 */
#include "content/screens/screens.h"

#include "content/screens/hud/hud.h"
#include "content/screens/menus/menus.h"
#include "content/sound/sounds.h"
#include "core/layers.h"
#include "core/rooter.h"
#include "core/scene_components.h"
#include "engine/audio/audio_source.h"
#include "engine/uikit/ui_root.h"
#include "ui/menus/moo_manager.h"

namespace adeda::content {
namespace {

Node addRoot() {
    const Node root{scene::create("ui_root")};
    root.object().setLayer(layers::kUi);
    root.add<DontDestroyOnLoad>();
    const Handle<AudioSource> click = root.add<AudioSource>();
    click->clip = soundClip(Sound::Click);
    click->volume = 0.6f;
    // UiRoot is given the audio source, not the clip, so the volume set above goes with it.
    root.add<UiRoot>()->clickSound = click;
    return root;
}

void addMenus(Node root) {
    const Node menus = root.holder("menus");
    menus.add<MooManager>();
    addLoadingScreen(menus);
    addDetectionScreen(menus);
    addGarageScreen(menus);
    addRaceSelectScreen(menus);
    addSettingsScreen(menus);
    addMessageBox(menus);
    addIntroScreen(menus);
    addResultCard(menus);
}

}  // namespace

void addScreens(Handle<SceneObject> manager) {
    const Node root = addRoot();
    addMenus(root);

    const Handle<Rooter> rooter = root.add<Rooter>();
    rooter->Loading_Prefab = addLoadingPanel(root);
    rooter->LoadingAd_Prefab = addAdvertWaitPanel(root);
    rooter->MobileHUD_Prefab = addHud(root, manager);
    rooter->BonusText_Prefab = addStuntLabels(root);
    rooter->ComboText_Prefab = addComboBanner(root);
    rooter->ConfirmLevelEnd_Prefab = addLevelEndDialog(root);
    rooter->BackScreen_Prefab = addBackScreen(root);
}

}  // namespace adeda::content

/*
 * Each frame compares the time of the last banner shown with two others: once `adUpdateTime` has
 * passed it requests a reset of the main set, and once the main set is newer it loads again.
 * Loading is retried every frame until the manager has a texture.
 */
#include "services/promotion/vexa_billboard.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "services/promotion/vexa_manager.h"

namespace adeda {

ADEDA_COMPONENT(Vexa_Billboard);

void Vexa_Billboard::onFrame() {
    const Handle<Vexa_Manager> manager = Vexa_Manager::Instance;
    if (!manager) return;
    // `pendingReset` limits this to one request until the next banner has loaded.
    if (!pendingReset && time::now() > StoredLastBannerUpdateTime + adUpdateTime) {
        pendingReset = true;
        manager->ResetMainBanners(-1);
    }
    if (manager->MainLastUpdated() > StoredLastBannerUpdateTime) textureSet = false;
    if (!textureSet) LoadTexture();
}

void Vexa_Billboard::LoadTexture() {
    const Handle<Vexa_Manager> manager = Vexa_Manager::Instance;
    if (!manager || !(backscreen_ad ? manager->Backscreen_VexaReady() : manager->Main_VexaReady())) return;
    if (!manager->GetAdTexture(bannerID, backscreen_ad)) return;
    pendingReset = false;
    const Ref<Texture> banner = manager->GetAdTexture(bannerID, backscreen_ad);
    if (myMaterial && banner->width() > 0) myMaterial->mainTexture = banner;
    StoredLastBannerUpdateTime = time::now();
    textureSet = true;
}

}  // namespace adeda

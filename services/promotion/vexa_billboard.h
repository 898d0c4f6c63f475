#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Material;

/// Shows a banner of the older client on a material in the world, and asks now and then for the next in the
/// rotation. Until a banner arrives the material keeps its own poster.
class Vexa_Billboard : public Component {
public:
    int bannerID = 2;  ///< from 1
    bool backscreen_ad = false;
    float adUpdateTime = 120;  ///< game seconds
    Ref<Material> myMaterial;

    void LoadTexture();

    void storedFields(Fields& f) override { f(bannerID, backscreen_ad, adUpdateTime, myMaterial); }
    void onFrame() override;

private:
    bool textureSet = false;
    bool pendingReset = false;
    double StoredLastBannerUpdateTime = 0;
};

}  // namespace adeda

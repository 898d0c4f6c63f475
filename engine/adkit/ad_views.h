// Private to the ads client: how ads look. Each view is a root object, over all of the game's panels.
#pragma once

#include <functional>

#include "engine/adkit/ads.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace adeda {

Handle<SceneObject> makeBannerView(const Ref<Texture>& picture, AdSize size, AdPosition position,
                                   std::function<void()> onTap);
Handle<SceneObject> makeInterstitialView(const Ref<Texture>& picture, std::function<void()> onTap,
                                         std::function<void()> onClose);

}  // namespace adeda

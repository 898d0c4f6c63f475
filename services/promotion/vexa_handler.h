#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"
#include "services/promotion/feed.h"

namespace adeda {

class Advert;

enum class MVexa_HandlerState { UNINIT, WAITING, DONE };

/// Puts a banner of the newer client on the TextureWidget of its object, and opens the store page when
/// tapped.
class MVexa_Handler : public Component, public ClickListener {
public:
    bool refreshOnEnable = false;
    AdType myType = AdType::SQUARE;
    /// -1 for any ready ad of the shape; 0 and up for that one in ready order, counted as a back-screen view.
    int slot = -1;
    MVexa_HandlerState myState = MVexa_HandlerState::UNINIT;
    std::shared_ptr<Advert> myLastAdvert;

    void ApplyAd(std::shared_ptr<Advert> inAd);
    void OnClick();
    void unset() {}

    void storedFields(Fields& f) override { f(refreshOnEnable, myType, slot); }
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    void onClick() override { OnClick(); }

private:
    Routine Wait();
};

/// The same widget under the name that menus look for.
class Vexa_Handler : public MVexa_Handler {};

}  // namespace adeda

/*
 * Polls the ad client from a routine until it offers an advert, then records the impression and
 * shows the picture. The chosen advert is kept for taps and is passed as the one to exclude next
 * time.
 */
#include "services/promotion/vexa_handler.h"

#include "engine/platform/application.h"
#include "engine/uikit/texture_widget.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/m_vexa.h"

namespace adeda {

ADEDA_COMPONENT(MVexa_Handler);
ADEDA_COMPONENT(Vexa_Handler);

void MVexa_Handler::onEnable() {
    // Disabling stops the routine but leaves the state at WAITING, so the next enabling starts it
    // again even without `refreshOnEnable`.
    if (refreshOnEnable || myState != MVexa_HandlerState::DONE) startRoutine(Wait());
}

Routine MVexa_Handler::Wait() {
    constexpr float kPollSeconds = 0.1f;
    myState = MVexa_HandlerState::WAITING;
    while (!MVexa::Instance || !GoogleAnalytics::Instance) co_await waitRealSeconds(kPollSeconds);
    while (MVexa::Instance) {
        if (auto ad = MVexa::Instance->getAdSlot(slot, myType, myLastAdvert))
            co_return ApplyAd(std::move(ad));
        co_await waitSeconds(kPollSeconds);
    }
}

void MVexa_Handler::ApplyAd(std::shared_ptr<Advert> inAd) {
    myState = MVexa_HandlerState::DONE;
    myLastAdvert = std::move(inAd);
    MVexa::OnImpression(myLastAdvert->package, slot >= 0);
    if (const auto picture = get<TextureWidget>()) picture->setTexture(myLastAdvert->myTexture);
}

void MVexa_Handler::OnClick() {
    if (!myLastAdvert) return;
    MVexa::OnClick(myLastAdvert->package, slot >= 0);
    application::openUrl(myLastAdvert->adURL);
}

}  // namespace adeda

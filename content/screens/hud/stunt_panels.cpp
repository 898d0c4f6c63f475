#include "content/screens/hud/hud.h"
#include "missions/stunts/combo_handler.h"
#include "missions/stunts/simple_bonus_handler.h"

namespace adeda::content {

// The labels keep the places that they first had, so these are measured from the middle of the screen, where
// no resize can push them off it.
Node addStuntLabels(Node root) {
    const Node panel = root.panel("stunt_labels", depth::kStuntLabels).hidden();
    SimpleBonusHandler& handler = *panel.add<SimpleBonusHandler>();
    const auto label = [&](const char* name, Vec2 position) {
        return panel.label(name, "", kShout.sized(28).aligned(kLeftMiddle), at(kMiddle, {}, {400, 40}))
            .loose(position);
    };
    constexpr float kColumn = -376;
    handler.outputLabels = {label("jump", {kColumn, 20}), label("air", {kColumn, -18}),
                            label("flips", {kColumn, -56})};
    handler.startPosition = label("start", {kColumn, 20});
    handler.exitPosition = label("exit", {-2000, 20});
    handler.outSpeed = 2.5f;
    return panel;
}

// At its largest, 1.6 times this size, the banner just fits between the driving controls.
Node addComboBanner(Node root) {
    const Node panel = root.panel("combo_banner", depth::kStuntLabels).hidden();
    Combo_Handler& handler = *panel.add<Combo_Handler>();
    const Node banner = shownWhen(ShownWhen::Condition::Combo, panel.group("banner"));

    const TextStyle chain{ui_art::kComboFont, 22, kWhite, true};
    handler.bonusText = banner.label("chain", "", chain.aligned(kBottomMiddle).wrapping(),
                                     at(kBottomMiddle, {0, 66}, {320, 70}));
    handler.bonusText->pivot = kBottomMiddle;
    handler.bonusNumber =
        banner.label("score", "", kShout.sized(30).tinted(hue::kCyan), at(kBottomMiddle, {0, 18}, {420, 36}));
    return panel;
}

}  // namespace adeda::content

/*
 * Builds each ad view as a small widget tree: makePanel() creates the root, addPicture() hangs
 * touchable pictures below it, and pin() fixes the place and size of those that need it. Taps go
 * out through the caller's callbacks. The caller gets the root's handle and ends the view by
 * destroying it. Sizes are worked out once, from the screen as it is when the view is made.
 */
#include "engine/adkit/ad_views.h"

#include "engine/scene/scene.h"
#include "engine/uikit/listeners.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/texture_widget.h"
#include "engine/uikit/ui_root.h"

namespace adeda {
namespace {

constexpr int kBannerDepth = 10000;
constexpr int kInterstitialDepth = 10001;
constexpr float kCloseButtonSize = 96;  // UI units

// `action` is called unchecked, so addPicture() adds this component only when there is something
// to call.
class TapAction final : public Component, public ClickListener {
public:
    std::function<void()> action;

    void onClick() override { action(); }
};

Handle<SceneObject> makePanel(const std::string& name, int depth) {
    const Handle<SceneObject> root = scene::create(name);
    root->keepAcrossScenes();
    root->add<Panel>([depth](Panel& panel) { panel.depth = depth; });
    return root;
}

Handle<TextureWidget> addPicture(SceneObject& panel, const std::string& name, const Ref<Texture>& texture,
                                 std::function<void()> onTap) {
    const Handle<SceneObject> object = panel.addChild(name);
    if (onTap) object->add<TapAction>()->action = std::move(onTap);
    const Handle<TextureWidget> widget = object->add<TextureWidget>();
    widget->setTexture(texture);
    widget->touchable = true;
    return widget;
}

/// `place` is where on the screen, 0..1, the same point of the widget is held.
void pin(Widget& widget, Vec2 place, Vec2 size) {
    // Each edge is a share of the screen plus an offset. With place.x = 1 and a width of 96, left
    // is {1, -96} and right is {1, 0}, so the widget touches the right edge from inside; 0.5 gives
    // -48 and 48, which centres it.
    widget.leftAnchor = {place.x, -size.x * place.x};
    widget.rightAnchor = {place.x, size.x * (1 - place.x)};
    widget.bottomAnchor = {place.y, -size.y * place.y};
    widget.topAnchor = {place.y, size.y * (1 - place.y)};
}

// Keeps the proportions and may enlarge: a 320x50 picture in 512x80 grows 1.6 times, while
// 1000x1000 in 480x400 becomes 400x400. Neither side of the picture may be 0.
Vec2 fitted(const Texture& picture, Vec2 room) {
    const Vec2 size(picture.width(), picture.height());
    return size * std::min(room.x / size.x, room.y / size.y);
}

Vec2 roomFor(AdSize size) {
    switch (size) {
        case AdSize::Banner: return {512, 80};
        case AdSize::MediumRectangle: return {480, 400};
        case AdSize::Leaderboard: return {1160, 144};
        case AdSize::SmartBanner: break;
    }
    return {uikit::screenRect().width, 80};
}

// A dark cross on a white disc.
Ref<Texture> closeIcon() {
    constexpr int kSide = 128;
    Ref<Texture> icon = makeAsset<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The offset from the centre, folded into one quadrant, so that the one diagonal arm
            // worked out below appears in all four.
            const Vec2 p = glm::abs(Vec2(x, y) - (kSide - 1) / 2.0f);
            // Positive inside an arm: less than 7 off the diagonal, ending where p.x + p.y reaches
            // 44. The disc's alpha fades over its last pixel: 45.5 from the centre gives 0.5, and
            // 46 gives 0.
            const float inCross = std::min(7 - std::abs(p.x - p.y), 44 - p.x - p.y);
            icon->setPixel(x, y,
                           lerp(kWhite, Color::hex(0x202838), inCross).withAlpha(clamp01(46 - length(p))));
        }
    }
    return icon;
}

}  // namespace

Handle<SceneObject> makeBannerView(const Ref<Texture>& picture, AdSize size, AdPosition position,
                                   std::function<void()> onTap) {
    const Handle<SceneObject> panel = makePanel("ad_banner_panel", kBannerDepth);
    pin(*addPicture(*panel, "ad_banner", picture, std::move(onTap)),
        {0.5f, position == AdPosition::Top ? 1 : 0}, fitted(*picture, roomFor(size)));
    return panel;
}

Handle<SceneObject> makeInterstitialView(const Ref<Texture>& picture, std::function<void()> onTap,
                                         std::function<void()> onClose) {
    const Handle<SceneObject> panel = makePanel("ad_interstitial_panel", kInterstitialDepth);
    addPicture(*panel, "ad_backdrop", makeAsset<Texture>(1, 1, Color::hex(0x10141C)), nullptr);
    const Rect screen = uikit::screenRect();
    pin(*addPicture(*panel, "ad_interstitial", picture, std::move(onTap)), {0.5f, 0.5f},
        fitted(*picture, Vec2{screen.width, screen.height} * 0.9f));
    pin(*addPicture(*panel, "ad_close", closeIcon(), std::move(onClose)), {1, 1}, Vec2{kCloseButtonSize});
    return panel;
}

}  // namespace adeda

/*
 * Builds the race selection menu from three panels: the grid of races, the details of one race and
 * the offer of a tutorial. Only the grid starts visible. The star total and the preview camera
 * belong to the screen itself, so hiding a panel does not take them away. Just one race button is
 * built here; ButtonSpacer receives it with the spacing and the pictures for the rest. Moo_Select
 * has to be added first, because the panel helpers store their handles in it.
 */
#include "content/recipe.h"
#include "content/screens/maps/map_names.h"
#include "content/screens/menus/menus.h"
#include "core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/uikit/scroll_view.h"
#include "missions/clicky_unlocky.h"
#include "ui/screens/button_spacer.h"
#include "ui/screens/moo_select.h"
#include "ui/screens/race_button_details.h"

namespace adeda::content {
namespace {

constexpr float kCardRim = 6;
// The width follows from the picture plus a rim on both sides, so a new picture size also changes
// the grid's spacing.
constexpr Vec2 kRaceCard{kRacePictureSize.x + 2 * kCardRim, 216};

// Each Node is converted to a Handle of the wanted type, and the order is kept. The braces pick
// the vector's iterator-range constructor, because an iterator is not itself a Handle.
template <class T>
std::vector<Handle<T>> handlesOf(const std::vector<Node>& nodes) {
    return {nodes.begin(), nodes.end()};
}

// The grid copies this first button for the other races.
Handle<ClickyUnlocky> addFirstRaceButton(Node grid, Node screen) {
    // The offset lifts the card by half a row, so it is the upper of two. A second row one spacing
    // lower is then equally far below the middle, with one gap between them.
    const Node card =
        grid.sprite("tile", at(kLeftMiddle, {0, (kRaceCard.y + kGap) / 2}, kRaceCard), hue::kNight);
    sendNumber(card.named("vs0"), screen, 0);
    const Handle<ClickyUnlocky> button = card.add<ClickyUnlocky>();
    // The garage uses the same component for vehicles and sets a vehicle id there. This flag marks
    // the button as standing for a race.
    button->isLevelButton = true;

    const Node picture =
        card.texture("picture", resource<Texture>(racePictureName(0)),
                     at(kTopMiddle, {0, kCardRim}, kRacePictureSize), TextureWidget::Shape::Stretched);
    button->switchableTexture = picture;
    // The padlock is a child of this shade, so showing or hiding the one node handles both.
    const Node lock = picture.fill("lock", kWhole, hue::kInk.withAlpha(0.4f)).hidden();
    lock.sprite("icon_lock", at(kMiddle, {}, 56));
    card.sprite("tile_rim", kWhole.inset(1.5f), lerp(hue::kDusk, hue::kBlue, 0.6f)).hollow();
    button->levelText =
        card.label("number", "01", kShout.sized(40).aligned(kLeftMiddle), at(kTopLeft, {16, 14}, {80, 36}));

    const Handle<RaceButtonDetails> details = card.add<RaceButtonDetails>();
    details->lockOverlay = lock;
    details->title = card.label("title", "", kCaption.tinted(kWhite), bottomRow(48, 26, kGap));
    const StarRow stars = addStars(card, kBottomMiddle, {0, 10}, 36);
    // These are the same stars as in the detail panel, but stored as scene objects, where that
    // panel stores sprite widgets.
    button->onStars = handlesOf<SceneObject>(stars.lit);
    button->offStars = handlesOf<SceneObject>(stars.unlit);
    return button;
}

// The grid and the detail panel both use this, so their back buttons have the same name and the
// screen must tell from its own state where to go.
Node addBackButton(Node parent) {
    return addMenuButton(parent, "btn_back", {"BACK", "icon_back"},
                         at(kBottomLeft, {kMargin, kMargin}, {220, kTouchSize}));
}

Node addGridPanel(Node screen, Moo_Select& select) {
    const Node panel = screen.group("race_grid");
    addBackdrop(panel, 0.8f);
    addHeader(panel, "RACES", "icon_flag", 310);

    // Two rows and the gap between them leave 1.5 gaps over, so the band shows 0.75 of a gap above
    // and below the cards.
    panel.fill("band", at(kMiddle, {}, {8000, 2 * kRaceCard.y + 2.5f * kGap}), hue::kInk.withAlpha(0.6f));
    // The insets of 124 keep the list clear of the header above and the buttons below.
    const Node view =
        entering(panel.clipped("race_list", kWhole.inset(0, 124, 0, 124)).touchable(), {160, 0});
    const Node grid = view.holder("cards");
    select.centerer = view.add<ScrollView>();
    select.centerer->content = grid;
    select.initialSpacer = view.add<ButtonSpacer>();
    // The first button must already be in the grid here, since it is the pattern for the others.
    select.initialSpacer->initialButton = addFirstRaceButton(grid, screen);
    // The spacing is a whole number of units, so a fractional card width or gap is rounded.
    select.initialSpacer->vxSpacing = roundToInt(kRaceCard.x + kGap);
    select.initialSpacer->vySpacing = roundToInt(kRaceCard.y + kGap);
    // Textures are added in race order, so the index in the list is the race number, and entry 0
    // matches the picture already on the first button.
    for (int race = 0; race < kRacePictureCount; ++race) {
        select.initialSpacer->levelTextures.push_back(resource<Texture>(racePictureName(race)));
    }

    addBackButton(panel);
    addMenuButton(panel, "btn_options", {"", "icon_gear"},
                  at(kBottomLeft, {kMargin + 232, kMargin}, kTouchSize));
    // The offset of 334 is the 330 of FREE PLAY plus 4, so widening that button means moving this
    // one too.
    addMenuButton(panel, "btn_tutorial_panel", {"TUTORIAL", "icon_help", hue::kPurple},
                  at(kBottomRight, {kMargin + 334, kMargin}, {300, kTouchSize}));
    addMenuButton(panel, "btn_freeplay", {"FREE PLAY", "icon_wheel", hue::kYellow},
                  at(kBottomRight, {kMargin, kMargin}, {330, kTouchSize}));
    return panel;
}

Node addDetailPanel(Node screen, Moo_Select& select) {
    const Node panel = screen.group("race_detail").hidden();
    addHeader(panel, "RACES", "icon_flag", 310);
    addBackButton(panel);

    const Node card = entering(addCard(panel, at(kBottomRight, {kMargin, kMargin}, {800, 220})), {0, -120});
    // The texts start empty, and the handles let Moo_Select fill them for the race being shown.
    select.pan1_title = card.label("title", "", kHeading.sized(42).aligned(kLeftMiddle), row(20, 52, 32));
    select.pan1_bonustext =
        card.label("bonus", "", kBody.aligned(kLeftMiddle), at(kTopLeft, {32, 80}, {440, 34}));
    const StarRow stars = addStars(card, kBottomLeft, {28, 22}, 72);
    select.pan1_stars_enabled = handlesOf<SpriteWidget>(stars.lit);
    select.pan1_stars_disabled = handlesOf<SpriteWidget>(stars.unlit);
    select.pan1_button_race = addMenuButton(card, "btn_play", {"RACE!", "icon_flag", hue::kYellow},
                                            at(kBottomRight, {kMargin, 20}, {300, 104}));
    return panel;
}

void addLesson(Node card, int index, const std::string& icon, const std::string& name, Color color) {
    // Lessons 0, 1 and 2 land at -190, 0 and 190, which leaves 20 between groups 170 wide.
    const Node lesson = card.group(name, at(kTopMiddle, {(index - 1) * 190.0f, 134}, {170, 130}));
    lesson.sprite("disc", at(kTopMiddle, {}, 92), color).sprite(icon, at(kMiddle, {}, 58));
    lesson.label("name", name, kCaption.tinted(kWhite), bottomRow(0, 28));
}

Node addTutorialPanel(Node screen) {
    const Node panel = screen.group("tutorial_offer").hidden();
    addBackdrop(panel, 1);
    const Node card = addDialog(panel, "QUICK TUTORIAL", {760, 410}, {0, -20});
    card.label("body", "One easy lap, and you will know the tricks.", kBody.sized(28), row(68, 40, 40));
    addLesson(card, 0, "icon_wheel", "STEER", hue::kPurple);
    addLesson(card, 1, "icon_bolt", "BOOST", hue::kOrange);
    addLesson(card, 2, "icon_brake", "DRIFT", hue::kRed);
    addMenuButton(card, "btn_notutorial", {"SKIP", "icon_cross"}, buttonSlot(0, 2, 330));
    addMenuButton(card, "btn_tutorial", {"TEACH ME!", "icon_play", hue::kYellow}, buttonSlot(1, 2, 330));
    return panel;
}

Node addStarTotal(Node screen) {
    const Place place = at(kTopRight, {kMargin, kMargin + 4}, {230, 68});
    // This copy is moved by 6 and -7 and added first, so the dark plate covers all but an orange
    // edge.
    screen.sprite("plate", place.moved({6, -7}), hue::kOrange);
    const Node plate = screen.sprite("plate", place, hue::kNight);
    plate.sprite("star_on", at(kLeftMiddle, {14, 2}, 60));
    // The star ends at 74, so the inset of 78 starts the text just past it.
    return plate.label("star_total", "00/64", kHeading, kWhole.inset(78, 0, 22, 0));
}

// It goes off with the screen, which never scales it for longer than a frame.
Handle<Camera> addPreviewCamera(Node screen) {
    const Handle<Camera> camera = screen.holder("preview_camera").hidden().add<Camera>();
    camera->depth = 5;
    camera->nearClip = 1;
    camera->farClip = 450;
    // The inverted mask draws every layer but these two, so the minimap's and the garage's own
    // objects stay out of the preview.
    camera->cullingMask = ~maskOf(layers::kMinimap, layers::kGarage);
    return camera;
}

}  // namespace

void addRaceSelectScreen(Node menus) {
    const Node screen = addMenu(menus, "moo_select", depth::kMenu);
    Moo_Select& select = *screen.add<Moo_Select>();
    select.disableAnimation = true;
    // The panels are built and stored in this order: grid 0, details 1, tutorial 2.
    select.panels = {addGridPanel(screen, select), addDetailPanel(screen, select), addTutorialPanel(screen)};
    select.panboth_noslabel = addStarTotal(screen);
    select.previewCamera = addPreviewCamera(screen);
    select.xpreviewCameraSpeed = 13;
    select.xpreviewCameraHeight = 4.5f;
}

}  // namespace adeda::content

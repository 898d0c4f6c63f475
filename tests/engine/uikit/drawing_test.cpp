/*
 * Renders widgets offscreen and compares single pixels of the captured picture with expected
 * colours. The fixture lays a blue ground over the whole screen and paints a small red and green
 * texture that two sprites share, one plain and one with borders. Tests place widgets, call
 * picture to draw a frame, and read from the colour at a point which part of a sprite, if any, was
 * drawn there.
 */
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/uikit/color_widget.h"
#include "engine/uikit/font.h"
#include "engine/uikit/label.h"
#include "engine/uikit/slider.h"
#include "engine/uikit/sprite_atlas.h"
#include "tests/engine/uikit/ui_fixture.h"

namespace adeda {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kGround{0, 0, 255};

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() : UiTest({.display = Runtime::Display::Offscreen}) {
        addWidget<ColorWidget>(screenPanel, "ground", {0, 0, 1280, 720})->setColor(kGround.toColor());
        // Green inside a red frame a quarter as thick as the picture.
        atlas->texture = makeAsset<Texture>(40, 40, kRed);
        // Keeps smaller, blended levels of the texture out of the sampling, so the colours stay
        // pure.
        atlas->texture->mipmaps = false;
        // Fills columns and rows 10 to 29, which leaves 10 red pixels on each side of the 40.
        for (int i = 0; i < 20 * 20; ++i) atlas->texture->setPixel(10 + i % 20, 10 + i / 20, kGreen);
        atlas->sprites = {{"plain", {0, 0, 1, 1}, {40, 40}}, {"sliced", {0, 0, 1, 1}, {40, 40}, {10, 10}}};
    }

    // The name serves both the object and the sprite lookup, so it has to be one that the atlas
    // holds.
    Handle<SpriteWidget> addSprite(SceneObject& parent, const std::string& name, Rect area) {
        const Handle<SpriteWidget> sprite = addWidget<SpriteWidget>(parent, name, area);
        sprite->atlas = atlas;
        sprite->setSpriteName(name);
        return sprite;
    }

    // Changes made to widgets reach the screen only with a frame, so one is run before the
    // capture.
    Ref<Texture> picture() {
        runFrames(1);
        return render::captureScreen();
    }

    Ref<SpriteAtlas> atlas = makeAsset<SpriteAtlas>();
};

TEST_F(UiDrawingTest, SlicesFillsAndClipsSprites) {
    const Handle<SpriteWidget> bar = addSprite(screenPanel, "sliced", {0, 0, 400, 100});
    const Handle<Slider> slider = bar->object().add<Slider>();
    slider->foreground = bar;
    // Half the value makes the bar 200 wide instead of cutting it off: the red border still stands
    // at 195, at its own thickness of 10.
    slider->setValue(0.5f);

    const Handle<SpriteWidget> dial = addSprite(screenPanel, "plain", {500, 0, 200, 200});
    dial->fill = SpriteWidget::Fill::Clockwise;
    // Half a turn clockwise from the bottom covers the left side, so around the centre at x = 600
    // the pixels at 590 are drawn and those at 610 are not.
    dial->fillStartAngle = 180;
    dial->setFillAmount(0.5f);

    const Handle<Panel> window = addWidget<Panel>(screenPanel, "window", {800, 0, 100, 100});
    window->clipsChildren = true;
    // Twice as large as its window, so without clipping the points at 910 and 110 would show the
    // sprite.
    addSprite(window->object(), "plain", {0, 0, 200, 200});

    const Ref<Texture> shot = picture();
    const std::tuple<int, int, Color32> expected[] = {
        {5, 50, kRed},      {15, 50, kGreen},   {185, 50, kGreen},   {195, 50, kRed},
        {205, 50, kGround},                                                               // bar
        {590, 10, kRed},    {590, 140, kGreen}, {610, 140, kGround}, {610, 10, kGround},  // dial
        {890, 90, kGreen},  {910, 90, kGround}, {890, 110, kGround},                      // clip
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(shot->pixel(x, y), color) << x << ", " << y;
}

TEST_F(UiDrawingTest, LettersStaySharpWhenEnlargedAndWidgetsShareDrawCalls) {
    // One letter 16 pixels wide, inked on its left half.
    const Ref<Font> font = makeAsset<Font>();
    font->texture = makeAsset<Texture>(16, 1);
    font->texture->mipmaps = false;
    // The alpha falls evenly from left to right and crosses one half between pixel 7 (0.531) and
    // pixel 8 (0.469), which puts the letter's edge in the middle.
    for (int x = 0; x < 16; ++x) font->texture->setPixel(x, 0, kWhite.withAlpha(1 - (x + 0.5f) / 16));
    font->glyphs = {{U'I', 1, {0, 0, 1, 1}, {0, 0, 1, 1}}};
    font->capHeight = 1;
    for (const float x : {0.0f, 420.0f, 840.0f}) {
        const Handle<Label> label = addWidget<Label>(
            addSprite(screenPanel, "sliced", {x, 0, 400, 400})->object(), "label", {0, 0, 400, 400});
        label->font = font;
        label->fontSize = 400;
        label->setText("[ff0000]I[-]");
    }

    const Ref<Texture> shot = picture();
    // The letter is enlarged 25 times, with its edge at x = 200. Four pixels to either side the
    // colour must already be pure, where plain blending would smear it across the letter.
    EXPECT_EQ(shot->pixel(196, 200), kRed);
    EXPECT_EQ(shot->pixel(204, 200), kGreen);
    // One call for the ground, one for the three sprites on a common atlas and one for the three
    // labels on a common font.
    EXPECT_EQ(render::stats().drawCalls, 3);
}

}  // namespace
}  // namespace adeda

/*
 * Paints the texture that all buildings share, one skin after another. A SkinPainter takes its
 * colours and window layout from the facade's style and fills five cells: wall, upper floors,
 * ground floor, cornice and roof. It finds the cells through the same HouseUVs call that
 * facades.cpp uses to texture the walls, so the two can't drift apart. Later strokes cover earlier
 * ones, so the order of drawing matters throughout.
 */
#include "content/city/scenery/atlases.h"
#include "content/city/scenery/facades.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tools/roadbuilder/house_uvs.h"

namespace adeda::content {
namespace {

using namespace palette;
using Row = HouseUVs::type;
using enum FacadeStyle::Kind;

constexpr int kAtlasSize = 1536;
// Each skin number is looked up in kStyles, so this must not exceed the 16 entries there.
constexpr int kSkins = 16;
constexpr Color kPaneTop = Color::hex(0x8CC3E8);
constexpr Color kPaneBottom = Color::hex(0x35587F);
// The skin number picks the sign, so the names belong to the first eight facades in this order.
// The length of the list also decides which skins get a shop and a toothed cornice.
constexpr const char* kShopSigns[] = {"BOOKS", "BAKERY",  "GELATO",  "CAFE",
                                      "TOYS",  "RECORDS", "FLOWERS", "PIZZA"};

/// A rectangle of the atlas, drawn on in coordinates from 0 to 1 with y running down.
struct Patch {
    Canvas& canvas;
    Vec2 corner;
    Vec2 size;

    // The result is again measured from 0 to 1, so parts can be nested: the right half of a right
    // half starts at 0.75 of the whole.
    Patch part(float x, float y, float width, float height) const {
        return {canvas, corner + Vec2{x, y} * size, Vec2{width, height} * size};
    }
    const Patch& fill(Color color, float roundness = 0) const {
        // Roundness is a share of the width; 0.5 turns the top into a half circle.
        canvas.rect(corner, size, color, roundness * size.x);
        return *this;
    }
    void rect(float x, float y, float width, float height, Color color) const {
        part(x, y, width, height).fill(color);
    }
    void glaze(Color top = kPaneTop, Color bottom = kPaneBottom) const {
        canvas.gradient(corner, size, top, bottom);
    }
    void write(const char* text, Color color) const {
        canvas.text(text, corner + size / 2.0f, size.y * 0.62f, color, Typeface::black, Canvas::Align::centre,
                    size.x * 0.9f);
    }
};

class SkinPainter {
public:
    // The seed depends on the skin alone, so each skin looks the same on every run. Glints, blinds
    // and shop goods draw from one sequence, and an extra draw changes everything painted after it
    // in that skin.
    SkinPainter(Canvas& canvas, int skin)
        : canvas_(canvas), skin_(skin), style_(styleOf(Facade(skin))), random_(skin + 1) {}

    void paint() {
        paintWall(cellOf(Row::side));
        paintUpperFloors(cellOf(Row::window));
        paintGroundFloor(cellOf(Row::front));
        paintCornice(cellOf(Row::border));
        cellOf(Row::roof).fill(style_.roof);
    }

private:
    Patch cellOf(Row row) const {
        Vec2 uvs[4];
        HouseUVs::setUV(0, uvs, skin_, row, 0, 0, 0, 0);
        // Corner 2 is the top left one. Texture coordinates grow upwards and the canvas grows
        // downwards, so a top edge at 0.75 becomes 0.25, or pixel 384. Corner 1 minus corner 3
        // gives the width and height.
        const Vec2 topLeft{repeat(uvs[2].x, 1), 1 - uvs[2].y};
        return {canvas_, topLeft * float(kAtlasSize), (uvs[1] - uvs[3]) * float(kAtlasSize)};
    }

    void paintWall(const Patch& cell) {
        cell.fill(style_.wall);
        // Sheds get upright seams, homes and arched fronts get level courses, and the other kinds
        // stay smooth.
        const Color joint = darker(style_.wall, style_.kind == shed ? 0.14f : 0.07f);
        const int joints = style_.kind == home ? 10 : 16;
        for (int i = 0; i < joints; ++i) {
            if (style_.kind == shed) cell.rect(float(i) / joints, 0, 0.02f, 1, joint);
            if (style_.kind == home || style_.kind == arched)
                cell.rect(0, float(i) / joints, 1, 0.012f, joint);
        }
    }

    void paintUpperFloors(const Patch& cell) {
        paintWall(cell);
        // The cell is split into the same bays and storeys by which addWall sizes it in metres, so
        // windows come out at the right scale. Storey 0 is the top one.
        const Vec2 share = 1.0f / Vec2(style_.bays, style_.storeys);
        for (int storey = 0; storey < style_.storeys; ++storey)
            for (int bay = 0; bay < style_.bays; ++bay)
                paintBay(cell.part(bay * share.x, storey * share.y, share.x, share.y));
    }

    void paintBay(const Patch& bay) {
        const float glint = random_.range(0.0f, 0.22f);
        // The glassy kinds and sheds paint the whole bay and return. The others add their own trim
        // first, then share the window and sill below the switch.
        switch (style_.kind) {
            case curtainWall:
                bay.glaze(lighter(style_.wall, 0.16f + glint), lighter(darker(style_.wall, 0.1f), glint));
                bay.rect(0, 0.8f, 1, 0.2f, darker(style_.wall, 0.3f));
                bay.rect(0, 0, 0.03f, 1, style_.trim);
                bay.rect(0.97f, 0, 0.03f, 1, style_.trim);
                return;
            case ribbon:
                bay.part(0, 0.2f, 1, 0.52f).glaze(lighter(kGlass, glint + 0.15f), kDarkGlass);
                bay.rect(0.48f, 0.2f, 0.04f, 0.52f, style_.trim);
                return;
            case piers:
                bay.rect(0.22f, 0, 0.56f, 1, style_.accent);
                bay.part(0.22f, 0.08f, 0.56f, 0.64f).glaze(lighter(kGlass, glint + 0.1f), kDarkGlass);
                bay.rect(0.48f, 0, 0.04f, 1, style_.trim);
                return;
            case shed: return paintWindow(bay.part(0.14f, 0.3f, 0.72f, 0.3f));
            // The window covers the lower part of this rounded shape, and only the arch above it
            // stays visible.
            case arched: bay.part(0.27f, 0.1f, 0.46f, 0.6f).fill(style_.trim, 0.5f); break;
            case framed: bay.rect(0.22f, 0.14f, 0.56f, 0.06f, style_.trim); break;
            case home:
            case shuttered:
                // One wide panel makes both shutters. The window later covers 0.28 to 0.72, which
                // leaves a strip of 0.14 on either side.
                bay.rect(0.14f, 0.24f, 0.72f, 0.54f, style_.kind == home ? kSlate : style_.accent);
                break;
        }
        paintWindow(bay.part(0.28f, 0.22f, 0.44f, 0.58f));
        bay.rect(0.24f, 0.8f, 0.52f, 0.04f, style_.trim);
        bay.rect(0.25f, 0.84f, 0.5f, 0.03f, darker(style_.wall, 0.25f));
    }

    void paintWindow(const Patch& window) {
        window.fill(style_.trim);
        const Patch pane = window.part(0.08f, 0.06f, 0.84f, 0.88f);
        pane.glaze();
        // About three panes in ten get a blind that hangs down over a quarter to three fifths of
        // the glass. The bars come last, so they cross the blind as well.
        if (random_.chance(0.3f)) pane.rect(0, 0, 1, random_.range(0.25f, 0.6f), kCream);
        window.rect(0.47f, 0, 0.06f, 1, style_.trim);
        window.rect(0, 0.38f, 1, 0.04f, style_.trim);
    }

    void paintGroundFloor(const Patch& cell) {
        paintWall(cell);
        // Kind goes before skin number: sheds and homes keep their own doors, and only then do the
        // first eight skins become shops. Everything else gets a lobby.
        if (style_.kind == shed) return paintRollerDoor(cell);
        if (style_.kind == home) return paintFrontDoor(cell);
        if (size_t(skin_) < std::size(kShopSigns)) return paintShop(cell);
        paintLobby(cell);
    }

    void paintShop(const Patch& cell) {
        cell.rect(0.04f, 0.06f, 0.92f, 0.94f, darker(style_.accent, 0.2f));
        cell.part(0.07f, 0.08f, 0.86f, 0.17f).write(kShopSigns[skin_], kCream);
        cell.part(0.08f, 0.36f, 0.56f, 0.48f).glaze(kDarkGlass, kButter);
        cell.part(0.7f, 0.36f, 0.2f, 0.58f).glaze(kDarkGlass, kGlass);
        // The goods stand on the lower edge of the shop window, at 0.36 + 0.48 = 0.84, and differ
        // in height and colour.
        for (int i = 0; i < 5; ++i) {
            const float height = random_.range(0.08f, 0.2f);
            cell.rect(0.11f + i * 0.105f, 0.84f - height, 0.075f, height,
                      random_.pick(std::array{kCoral, kMint, kYellow, kPink, kSky}));
        }
        // The awning is painted after the glass because it hangs over the top of both window and
        // door. Twelve stripes of 0.08 run from 0.02 to 0.98.
        for (int stripe = 0; stripe < 12; ++stripe)
            cell.rect(0.02f + stripe * 0.08f, 0.27f, 0.08f, 0.14f, stripe % 2 ? kCream : style_.accent);
    }

    void paintLobby(const Patch& cell) {
        cell.fill(style_.trim);
        cell.rect(0, 0.08f, 1, 0.1f, style_.accent);
        for (int bay = 0; bay < 3; ++bay) {
            // The middle opening reaches the ground and serves as the door; the outer two stop at
            // 0.9.
            const Patch opening =
                cell.part(bay / 3.0f + 0.03f, 0.26f, 1 / 3.0f - 0.06f, bay == 1 ? 0.74f : 0.64f);
            opening.glaze(kDarkGlass, bay == 1 ? kButter : kGlass);
            opening.rect(0.48f, 0, 0.04f, 1, style_.trim);
        }
    }

    void paintRollerDoor(const Patch& cell) {
        cell.rect(0, 0.82f, 1, 0.18f, kConcrete);
        cell.rect(0.2f, 0.12f, 0.5f, 0.88f, style_.trim);
        const Patch door = cell.part(0.22f, 0.16f, 0.46f, 0.84f);
        door.fill(style_.accent);
        for (int slat = 0; slat < 9; ++slat)
            door.rect(0, slat / 9.0f, 1, 0.02f, darker(style_.accent, 0.25f));
        cell.rect(0.79f, 0.52f, 0.1f, 0.48f, kCharcoal);
    }

    void paintFrontDoor(const Patch& cell) {
        // An ordinary bay fills the left half, so the window beside the door matches those
        // upstairs.
        paintBay(cell.part(0, 0, 0.5f, 1));
        cell.rect(0.64f, 0.24f, 0.22f, 0.76f, style_.trim);
        cell.rect(0.66f, 0.28f, 0.18f, 0.72f, style_.accent);
        cell.part(0.7f, 0.35f, 0.1f, 0.18f).glaze();
    }

    void paintCornice(const Patch& cell) {
        cell.fill(style_.trim);
        cell.rect(0, 0.36f, 1, 0.14f, darker(style_.trim, 0.3f));
        cell.rect(0, 0.86f, 1, 0.14f, darker(style_.wall, 0.3f));
        // Only the shop skins have the row of small blocks, which fits between the two dark bands.
        if (size_t(skin_) >= std::size(kShopSigns)) return;
        for (int dentil = 0; dentil < 16; ++dentil)
            cell.rect((dentil + 0.3f) / 16, 0.5f, 0.025f, 0.26f, darker(style_.trim, 0.22f));
    }

    Canvas& canvas_;
    int skin_;
    const FacadeStyle& style_;
    Random random_;
};

}  // namespace

Ref<Material> buildingMaterial() {
    Canvas canvas(kAtlasSize, kAtlasSize);
    // Every skin gets a fresh painter with its own seed, so a change to one leaves the random
    // details of the others as they were.
    for (int skin = 0; skin < kSkins; ++skin) SkinPainter(canvas, skin).paint();
    return materials::textured("building atlas", canvas.texture("building atlas"));
}

}  // namespace adeda::content

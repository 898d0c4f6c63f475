// Icons and markers are drawn on a grid of 24 by 24.
#include "content/screens/art/colors.h"
#include "content/screens/art/sprite_designs.h"

namespace adeda::content {
namespace {

constexpr float kGrid = 24;
constexpr Vec2 kMiddle{12, 12};

constexpr const char* kBolt = "M 14.5 2 L 5 13.5 11 13.5 9.5 22 19 10.5 13 10.5 Z";
constexpr const char* kHouse =
    "M 12 3 L 21.5 11.5 19 11.5 19 20.5 14.5 20.5 14.5 14.5 9.5 14.5 9.5 20.5 5 20.5 5 11.5 2.5 11.5 Z";
constexpr const char* kPennant = "M 6 3 L 20 8 8 13 8 21 6 21 Z";
constexpr const char* kDart = "M 12 3.5 L 19 20 12 16.5 5 20 Z";
constexpr const char* kParcel = "M 12 3 L 20 7.5 20 16.5 12 21 4 16.5 4 7.5 Z";
constexpr const char* kParcelEdges = "M 4.5 7.8 L 12 12 19.5 7.8 M 12 12 L 12 20.5";

// The scale lets each drawing keep to grid coordinates whatever its size. A size of 64 gives 64 /
// 24, about 2.67 units per grid step, and the atlas's three pixels per unit make that 8 pixels. A
// size of 48 gives 6.
SpriteDesign onGrid(const std::string& name, float size, std::function<void(Pen&)> draw) {
    return {name, {size, size}, std::move(draw), {}, size / kGrid};
}

SpriteDesign icon(const std::string& name, std::function<void(Pen&)> draw) {
    return onGrid("icon_" + name, 64, std::move(draw));
}

SpriteDesign solidIcon(const std::string& name, const char* outline) {
    // The outline is captured as a bare pointer and read only when the atlas is drawn, so it must
    // outlive this call. String literals do.
    return icon(name, [outline](Pen& pen) { pen.path(outline).soft(0.8f); });
}

SpriteDesign lineIcon(const std::string& name, const char* line, float width) {
    // The width is in grid steps, so it scales with the icon. The line must live as long as the
    // program here too.
    return icon(name, [line, width](Pen& pen) { pen.path(line).stroke(width); });
}

SpriteDesign marker(const std::string& name, const char* outline, Color color) {
    // The same outline is painted twice, first with the larger value in ink and then with the
    // smaller one in colour. The ink that stays visible around it sets the marker off from any
    // background.
    return onGrid("marker_" + name, 48,
                  [outline, color](Pen& pen) { pen.path(outline).soft(2.2f, hue::kInk).soft(0.5f, color); });
}

void drawGear(Pen& pen) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = 45.0f * tooth;
        // Each tooth narrows from 44 degrees at radius 6 to 16 degrees at 10.2. The feet of
        // neighbours are 2 degrees apart, which the disc of radius 7.8 then covers.
        pen.polygon({around(kMiddle, 6, angle - 22), around(kMiddle, 10.2f, angle - 8),
                     around(kMiddle, 10.2f, angle + 8), around(kMiddle, 6, angle + 22)})
            .soft(0.5f);
    }
    // The hole is erased last, because it has to go through the disc.
    pen.circle(kMiddle, 7.8f).fill().circle(kMiddle, 3.6f).erase();
}

void drawChequeredFlag(Pen& pen) {
    pen.path("M 4.5 2.5 L 3 22").stroke(2.2f);
    pen.path("M 6.8 3.5 L 22 3.5 21 15.5 5.8 15.5 Z").stroke(1.2f);
    for (int column = 0; column < 4; ++column) {
        // Even columns start at row 0 and odd ones at row 1, which makes the chequers: column 0
        // fills rows 0 and 2, column 1 only row 1.
        for (int row = column % 2; row < 3; row += 2) {
            // The cloth's side edges lean 1 to the left over its height of 12, so 0.33 for each
            // row of 4. A cell is 15.2 / 4 = 3.8 wide, and its box is 0.33 wider and starts 0.33
            // further left to hold the slant.
            pen.box({6.47f + 3.8f * column - 0.33f * row, 3.5f + 4 * row, 4.13f, 4}, 0, 0.33f).fill();
        }
    }
}

void drawCar(Pen& pen) {
    pen.path("M 7 5 L 17 5 19.5 10.5 21.5 12 21.5 17 2.5 17 2.5 12 4.5 10.5 Z").soft(0.9f);
    pen.box({2.8f, 16, 4.4f, 5}, 1.2f).box({16.8f, 16, 4.4f, 5}, 1.2f).fill();
    // The window and lamps are holes, so they come after everything that is filled.
    pen.path("M 7.8 6.3 L 16.2 6.3 18 10.4 6 10.4 Z").circle({6, 14}, 1.6f).circle({18, 14}, 1.6f).erase();
}

void drawCamera(Pen& pen) {
    pen.box({1.5f, 6, 14.5f, 12}, 2.6f).fill();
    pen.path("M 17.8 10.5 L 22 7.5 22 16.5 17.8 13.5 Z").soft(0.6f);
}

void drawRetry(Pen& pen) {
    // Covers 305 degrees. The remaining 55 are the opening at which the arrowhead sits.
    pen.arc({12, 12.5f}, 7.8f, 95, 400).stroke(3);
    pen.path("M 20.6 3.6 L 20.8 10.2 14.3 9.6 Z").soft(0.7f);
}

// A small car inside a turning arrow.
void drawReset(Pen& pen) {
    // The ring covers 310 degrees and lies far enough out to leave room for the car.
    pen.arc(kMiddle, 10.2f, -42, 268).stroke(2.2f).path("M 1.6 2.6 L 1.8 8.4 7.4 7 Z").soft(0.5f);
    pen.path("M 9.6 8.3 L 14.4 8.3 15.7 11.2 16.8 12 16.8 14.8 7.2 14.8 7.2 12 8.3 11.2 Z").soft(0.5f);
    pen.box({7.2f, 14, 2.4f, 3}, 0.7f).box({14.4f, 14, 2.4f, 3}, 0.7f).fill();
    pen.path("M 10 9.1 L 14 9.1 14.9 11.2 9.1 11.2 Z").erase();
}

void drawBrakeLamp(Pen& pen, const std::string& letter) {
    // The two outer arcs span 70 degrees each and face each other across the disc, as on the lamp
    // in a dashboard.
    pen.circle(kMiddle, 7.4f).fill().arc(kMiddle, 10.4f, 55, 125).arc(kMiddle, 10.4f, 235, 305).stroke(1.8f);
    // The letter is cut out of the disc, so whatever lies behind the icon shows through it.
    pen.letters(letter, kMiddle, 8.4f).erase();
}

void drawLock(Pen& pen) {
    // The shackle's ends run down to 11 while the body starts at 10, so the body hides them.
    pen.path("M 7.8 11 L 7.8 7.5 C 7.8 1.8 16.2 1.8 16.2 7.5 L 16.2 11").stroke(2.5f);
    // The keyhole is erased in two steps, a round hole and a slot that starts at the hole's
    // centre, so the two join.
    pen.box({4, 10, 16, 12}, 2.5f)
        .fill()
        .circle({12, 15}, 1.9f)
        .erase()
        .box({11.1f, 15, 1.8f, 4}, 0.8f)
        .erase();
}

void drawSiren(Pen& pen) {
    pen.path("M 6.5 17 L 6.5 13 C 6.5 5.5 17.5 5.5 17.5 13 L 17.5 17 Z").box({4, 18.2f, 16, 3.3f}, 1).fill();
    pen.path("M 12 2 L 12 4.2 M 4 5 L 5.6 6.6 M 20 5 L 18.4 6.6").stroke(1.9f);
}

void drawRadio(Pen& pen) {
    pen.path("M 8.5 2 L 8.5 8").stroke(2.2f).box({6, 7, 12, 15.5f}, 2.4f).box({13.5f, 4.6f, 3, 2.4f}).fill();
    // The display and the two slots are cut out after the body is filled.
    pen.box({8.3f, 9.3f, 7.4f, 4}, 0.8f).box({8.3f, 15.2f, 7.4f, 1.4f}).box({8.3f, 18, 7.4f, 1.4f}).erase();
}

void drawTiltedPhone(Pen& pen) {
    pen.path("M 3.5 12 L 18.5 7.5 21 15.8 6 20.3 Z").stroke(2);
    pen.path("M 4 7.5 C 6 4 10 2.6 14 3.4").stroke(1.7f).path("M 13.6 1.2 L 17 4.2 12.8 5.6 Z").soft(0.3f);
}

void drawSkyline(Pen& pen) {
    pen.box({2, 10, 5.5f, 12}).box({8.7f, 2.5f, 7, 19.5f}).box({16.9f, 7, 5.1f, 15}).fill();
    // Two windows in each of three rows, cut only into the middle tower, which is the widest.
    for (const float y : {5.5f, 9.5f, 13.5f}) pen.box({10.2f, y, 1.4f, 2}).box({12.8f, y, 1.4f, 2}).erase();
}

void drawSteeringWheel(Pen& pen) {
    // The rim and spokes share one stroke, so they are equally thick. The hub is filled
    // afterwards, over the place where the spokes meet.
    pen.circle(kMiddle, 9.3f)
        .path("M 3.5 11 L 20.5 11 M 12 12 L 12 21")
        .stroke(2.6f)
        .circle(kMiddle, 3.4f)
        .fill();
}

void drawAlert(Pen& pen) {
    pen.path("M 12 4 L 21 20 3 20 Z").soft(2.4f, hue::kInk).soft(1, hue::kYellow);
    // The dot is a line only 0.1 long, so it gets its visible size from the width of the stroke.
    pen.path("M 12 9.5 L 12 14 M 12 17.6 L 12 17.7").stroke(2.4f, hue::kInk);
}

void drawParcel(Pen& pen) {
    // The edges are drawn last, on top of the yellow, and turn the flat hexagon into a box seen
    // from above.
    pen.path(kParcel)
        .soft(2.2f, hue::kInk)
        .soft(0.5f, hue::kYellow)
        .path(kParcelEdges)
        .stroke(1.3f, hue::kInk);
}

// A disc in four quarters, of which the earned ones are gold.
void drawScore(Pen& pen, int stars) {
    pen.circle(kMiddle, 11).fill(hue::kInk);
    for (int i = 0; i < 4; ++i) {
        // Each quarter covers 74 of its 90 degrees, which leaves gaps of 16. With two stars,
        // quarters 0 and 1 are yellow and the others dark. With none, all four are dark.
        pen.arc(kMiddle, 8.2f, 90.0f * i + 8, 90.0f * i + 82)
            .band(2.6f, i < stars ? hue::kYellow : hue::kDusk);
    }
    pen.star(kMiddle, 5.4f, 2.6f, 5).fill();
}

}  // namespace

std::vector<SpriteDesign> iconDesigns() {
    return {
        lineIcon("left", "M 15 4 L 7 12 15 20", 4.4f),
        lineIcon("right", "M 9 4 L 17 12 9 20", 4.4f),
        lineIcon("up", "M 5 11.5 L 12 4.5 19 11.5 M 5 19.5 L 12 12.5 19 19.5", 3.6f),
        lineIcon("back", "M 11 4.5 L 3.5 12 11 19.5 M 4.5 12 L 20.5 12", 3.6f),
        lineIcon("tick", "M 4 13 L 9.5 18.5 20 6", 4),
        lineIcon("cross", "M 5.5 5.5 L 18.5 18.5 M 18.5 5.5 L 5.5 18.5", 4),
        lineIcon("pause", "M 8 5.5 L 8 18.5 M 16 5.5 L 16 18.5", 4.6f),
        solidIcon("play", "M 7 4 L 20 12 7 20 Z"),
        solidIcon("bolt", kBolt),
        solidIcon("home", kHouse),
        icon("star",
             [](Pen& pen) {
                 // Standing on two points, the star reaches 10 up but only about 8 down, so its
                 // centre lies 0.8 below the middle to balance it.
                 pen.star({12, 12.8f}, 10, 5, 5).soft(0.8f);
             }),
        icon("help",
             [](Pen& pen) { pen.circle(kMiddle, 10.5f).fill().letters("?", kMiddle, 12.5f).erase(); }),
        icon("power",
             [](Pen& pen) {
                 // The ring leaves 84 degrees open, through which the bar passes.
                 pen.arc({12, 13}, 8, 42, 318).path("M 12 3 L 12 12").stroke(3);
             }),
        icon("brake", [](Pen& pen) { drawBrakeLamp(pen, "!"); }),
        icon("handbrake", [](Pen& pen) { drawBrakeLamp(pen, "P"); }),
        icon("gear", drawGear),
        icon("flag", drawChequeredFlag),
        icon("car", drawCar),
        icon("camera", drawCamera),
        icon("retry", drawRetry),
        icon("reset", drawReset),
        icon("lock", drawLock),
        icon("siren", drawSiren),
        icon("radio", drawRadio),
        icon("tilt", drawTiltedPhone),
        icon("city", drawSkyline),
        icon("wheel", drawSteeringWheel),
    };
}

std::vector<SpriteDesign> markerDesigns() {
    // Markers carry their own colours and a dark rim. The alert is made at 64 instead of 48, so
    // its grid steps are larger.
    std::vector<SpriteDesign> designs{
        marker("dot", "M 12 6 C 20 6 20 18 12 18 C 4 18 4 6 12 6 Z", kWhite),
        marker("player", kDart, hue::kYellow),
        marker("friend", kDart, hue::kGreen),
        marker("rival", kDart, hue::kRed),
        marker("flag", kPennant, hue::kGreen),
        marker("home", kHouse, hue::kCyan),
        marker("pointer", "M 4 4 L 12 8 20 4 12 20 Z", kWhite),
        onGrid("marker_parcel", 48, drawParcel),
        onGrid("marker_alert", 64, drawAlert),
    };
    // Makes five designs, marker_score0 to marker_score4, one for each possible number of gold
    // quarters. The count is captured by value, since the drawing runs long after the loop has
    // ended.
    for (int stars = 0; stars <= 4; ++stars) {
        designs.push_back(
            onGrid("marker_score" + std::to_string(stars), 48, [stars](Pen& pen) { drawScore(pen, stars); }));
    }
    return designs;
}

}  // namespace adeda::content

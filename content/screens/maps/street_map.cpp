// The minimap's sheet, and a picture of each race cut from the same map.
#include <cairo.h>

#include "content/city/city_plan.h"
#include "content/recipe.h"
#include "content/screens/art/colors.h"
#include "content/screens/art/pen.h"
#include "content/screens/art/picture_sheet.h"
#include "content/screens/maps/map_names.h"

namespace adeda::content {
namespace {

constexpr int kSheetPixels = 2048;
constexpr int kFullSizeScreenHeight = 1440;
constexpr float kPicturePixelsPerUnit = 2.5f;
/// Where a race picture is seen pixel for pixel: on a screen that is the least height of UI units tall.
constexpr int kRacePictureFullSizeScreenHeight = static_cast<int>(720 * kPicturePixelsPerUnit);

constexpr Color kBeach = Color::hex(0xD9C48A);
constexpr Color kRoad = Color::hex(0xF4F6FF);
constexpr Color kSkyway = Color::hex(0xFFC46A);
constexpr Color kRoadEdge = Color::hex(0x1E2650);

Color landColor(District district) {
    switch (district) {
        case District::downtown: return Color::hex(0x5560A8);
        case District::harbour: return Color::hex(0x4C6E98);
        case District::suburb: return Color::hex(0x58A562);
        case District::park: return Color::hex(0x35925A);
        case District::airfield: return Color::hex(0x7FA55C);
        case District::stuntPark: return Color::hex(0xC08850);
    }
    return kBeach;
}

// The named kinds are tested before the paving, so they keep their own colour even if paved. No
// value means that the ground is left to show.
std::optional<Color> siteColor(const Site& site) {
    if (site.kind == SiteKind::house) return Color::hex(0xD9806A);
    if (site.kind == SiteKind::grove) return Color::hex(0x267548);
    if (site.kind == SiteKind::mud || site.kind == SiteKind::mineField) return Color::hex(0x80603E);
    if (site.isPaved()) return Color::hex(0x9AA4D0);
    return std::nullopt;
}

template <class Points>
Pen& trace(Pen& pen, const Points& points, bool closed) {
    std::vector<Vec2> flat;
    flat.reserve(points.size());
    for (const Vec3& point : points) flat.push_back(onMap(point));
    return pen.line(flat, closed);
}

void drawGround(Pen& pen, const CityPlan& plan) {
    constexpr float kTile = 2;  // m
    const Rect& area = kStreetMapArea;
    const auto colorAt = [&](Vec2 point) {
        const float height = plan.groundHeight(point.x, point.y);
        // Two blends by height: beach turns into the district's colour between -1.3 and -0.6,
        // halfway at -0.95, and sea turns into land from 0.4 below sea level to 0.2 above it. The
        // shading factor grows with height and is 1.1 at 15 m.
        const Color land = lerp(kBeach, landColor(plan.districtAt(point)), inverseLerp(-1.3f, -0.6f, height));
        return lerp(kMapSea, land.shaded(1 + std::max(height, 0.0f) / 150),
                    inverseLerp(-0.4f, 0.2f, height - kSeaLevel));
    };
    // The order matters: tiles lap eastwards and northwards, and the later ones cover the laps. So
    // 2 m of a 4 m polygon stays visible, and its colour is taken from the middle of that part.
    for (float z = area.y; z < area.y + area.height; z += kTile) {
        for (float x = area.x; x < area.x + area.width; x += kTile) {
            // Each tile laps over the next, so that no seam shows.
            pen.polygon({{x, z}, {x + 2 * kTile, z}, {x + 2 * kTile, z + 2 * kTile}, {x, z + 2 * kTile}})
                .fill(colorAt(Vec2{x, z} + kTile / 2));
        }
    }
}

// `widening` is the total added to a street's width. A junction takes half, the amount that a
// widened stroke gains on each side. Junctions belong to the ground pass, so the skyway pass
// leaves before them.
void drawStreets(Pen& pen, const CityPlan& plan, bool skyway, float widening, Color color) {
    for (const Street& street : plan.streets) {
        if ((street.kind == StreetKind::skyway) != skyway) continue;
        trace(pen, street.centre.points(), false).stroke(street.width + widening, color);
    }
    if (skyway) return;
    for (const Junction& junction : plan.junctions) {
        // The kerbs are joined in their stored order, with straight lines across the gaps between
        // them, so they must run round the junction in turn.
        std::vector<Vec3> outline;
        for (const std::vector<Vec3>& kerb : junction.kerbs)
            outline.insert(outline.end(), kerb.begin(), kerb.end());
        trace(pen, outline, true).soft(widening / 2, color);
    }
}

/// Makes the canvas's units metres east and north, with `centre` in its middle.
void lookAt(Canvas& canvas, Vec2 centre, Vec2 pixelsPerMetre, float turnDegrees) {
    // Cairo applies the latest transform to a point first: it is moved by -centre, turned, scaled,
    // then put in the middle. Turning before scaling lets an uneven scale squash the picture
    // vertically whatever the turn. The minus sign is there because Cairo's y grows downwards.
    cairo_translate(canvas.cairo(), canvas.width() / 2.0, canvas.height() / 2.0);
    cairo_scale(canvas.cairo(), pixelsPerMetre.x, -pixelsPerMetre.y);
    cairo_rotate(canvas.cairo(), turnDegrees * kDegToRad);
    cairo_translate(canvas.cairo(), -centre.x, -centre.y);
}

void drawMap(Canvas& sheet, const CityPlan& plan) {
    constexpr float kEdging = 5;  // m
    lookAt(sheet, kStreetMapArea.centre(), Vec2{kSheetPixels / kStreetMapArea.width}, 0);
    Pen pen{sheet.cairo()};
    drawGround(pen, plan);
    for (const Site& site : plan.sites) {
        if (const std::optional<Color> color = siteColor(site))
            trace(pen, site.area.corners(), true).fill(*color);
    }
    // The edging of the ground streets goes down before their surfaces, so no dark line cuts
    // across a road where two meet. The skyway repeats this on top. Of the 5 m, 2.5 m shows on
    // each side.
    drawStreets(pen, plan, false, kEdging, kRoadEdge);
    drawStreets(pen, plan, false, 0, kRoad);
    drawStreets(pen, plan, true, kEdging, kRoadEdge);
    drawStreets(pen, plan, true, 0, kSkyway);
}

// Expects lookAt to have set the picture to metres. The sheet's first pixel goes to the north-west
// corner of the area, (-60, 1260), and a pixel becomes about 0.64 m, with rows running south. The
// restore gives the metre units back for the course.
void copyMap(Canvas& picture, Canvas& sheet) {
    cairo_t* cairo = picture.cairo();
    cairo_save(cairo);
    cairo_translate(cairo, kStreetMapArea.x, kStreetMapArea.y + kStreetMapArea.height);
    cairo_scale(cairo, kStreetMapArea.width / kSheetPixels, -kStreetMapArea.height / kSheetPixels);
    cairo_set_source_surface(cairo, cairo_get_target(sheet.cairo()), 0, 0);
    // Works on the source just set, so it must follow that call. Padding repeats the sheet's
    // outermost pixels where a picture looks past the map.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void drawCourse(Pen& pen, const Polyline& line, float thickness, Color color) {
    // The wider ink stroke lies beneath and leaves a rim of 0.3 thicknesses on each side.
    trace(pen, line.points(), true).stroke(thickness * 1.6f, hue::kInk).stroke(thickness, color);
    const Pose start = line.poseAt(0);
    const Vec2 at = onMap(start.position);
    const Vec2 ahead = onMap(start.forward) * thickness;
    const Vec2 aside = onMap(start.right()) * thickness;
    pen.polygon({at + 1.8f * ahead, at - ahead + 1.4f * aside, at - ahead - 1.4f * aside})
        .soft(thickness * 0.35f, hue::kInk)
        .fill(kWhite);
}

// The course lies along the picture, seen at a slant. Its reversed variant is seen from the other side, at
// dusk.
Ref<Texture> racePicture(Canvas& sheet, const Course& course, bool variant) {
    constexpr float kForeshortening = 0.62f;
    const Vec2 pixels = kRacePictureSize * kPicturePixelsPerUnit;
    const Vec2 extent = onMap(course.line.bounds().size());
    const bool upright = extent.y > extent.x;
    // The course's longer side goes along the width. For 300 m by 600 m, 72% of 620 pixels over
    // 600 gives 0.744, and 72% of 325 over 300 * 0.62 gives 1.26; the smaller is taken so that
    // both sides fit.
    const Vec2 fit =
        pixels * 0.72f / Vec2{std::max(extent.x, extent.y), std::min(extent.x, extent.y) * kForeshortening};
    const float scale = std::min(fit.x, fit.y);

    Canvas picture{roundToInt(pixels.x), roundToInt(pixels.y)};
    lookAt(picture, onMap(course.line.bounds().centre()), {scale, scale * kForeshortening},
           (upright ? 90.0f : 0.0f) + (variant ? 180.0f : 0.0f) - 7);
    copyMap(picture, sheet);
    Pen pen{picture.cairo()};
    // Tints the map copied before it and not the course drawn after it.
    pen.box({-2000, -2000, 5000, 5000})
        .fill(variant ? Color::hex(0x3A1A78, 0.55f) : hue::kNight.withAlpha(0.22f));
    drawCourse(pen, variant ? course.line.reversed() : course.line, 20 / scale,
               variant ? hue::kPink : hue::kYellow);

    Ref<Texture> texture = interfaceTexture(picture);
    texture->mipmaps = texture->keepsFullDetail = true;
    texture->fullSizeScreenHeight = kRacePictureFullSizeScreenHeight;
    return texture;
}

}  // namespace

ADEDA_RECIPE(streetMap) {
    const CityPlan& plan = cityPlan();
    Canvas sheet{kSheetPixels, kSheetPixels};
    // The race pictures are cut from this sheet, so it must be drawn before the loop below.
    drawMap(sheet, plan);
    const Ref<Texture> map = interfaceTexture(sheet);
    map->fullSizeScreenHeight = kFullSizeScreenHeight;
    saveAsset(kStreetMap, map);

    const std::size_t courses = plan.courses.size();
    // Past the number of courses the list starts again with variants: with 8 courses, race 9 is
    // course 1 reversed. There must be at least one course, as the remainder needs a divisor other
    // than zero.
    for (std::size_t race = 0; race < kRacePictureCount; ++race) {
        saveAsset(racePictureName(static_cast<int>(race)),
                  racePicture(sheet, plan.courses[race % courses], race >= courses));
    }
}

}  // namespace adeda::content

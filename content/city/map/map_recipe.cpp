// The map in the documentation, north up.
#include <memory>
#include <set>
#include <stdexcept>

#include <cairo.h>

#include "content/city/city_plan.h"
#include "content/recipe.h"
#include "engine/base/color.h"

namespace adeda::content {
namespace {

// Together with kGroundTile this makes a tile 2.5 * 1.2 = 3 pixels wide. Change one and the other
// may have to follow, or tiles end part-way through a pixel.
constexpr float kPixelsPerMetre = 1.2f;
constexpr float kGroundTile = 2.5f;  // m

const Color kInk = Color::hex(0x1d2433);
// Taken by course number modulo the table's length, so course 8 gets the colour of course 0 again.
const Color kCourseColors[] = {Color::hex(0xff4d4d), Color::hex(0x29b6f6), Color::hex(0xffd23f),
                               Color::hex(0xffffff), Color::hex(0x7cf05a), Color::hex(0xff8c1a),
                               Color::hex(0xe36bff), Color::hex(0x2ef2d0)};

class MapPainter {
public:
    explicit MapPainter(const CityPlan& plan) : plan_(plan) {
        // From here on positions, line widths and font sizes are in metres. A stroke of width 2
        // comes out 2.4 pixels wide.
        cairo_scale(pen(), kPixelsPerMetre, kPixelsPerMetre);
        cairo_select_font_face(pen(), "Inter", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
    }

    void paintGround() {
        // Smoothed edges would blend with what lies beneath and show as a grid between the tiles.
        // The default comes back below for the sites, lines and letters.
        cairo_set_antialias(pen(), CAIRO_ANTIALIAS_NONE);
        for (float z = 0; z < kIslandSize; z += kGroundTile) {
            for (float x = 0; x < kIslandSize; x += kGroundTile) {
                use(groundColor(x + kGroundTile / 2, z + kGroundTile / 2));
                // The plan's z grows northwards but cairo's y grows downwards, so z is flipped and
                // the tile extends by a negative height from its southern edge.
                cairo_rectangle(pen(), x, kIslandSize - z, kGroundTile, -kGroundTile);
                cairo_fill(pen());
            }
        }
        cairo_set_antialias(pen(), CAIRO_ANTIALIAS_DEFAULT);
    }

    void paintSites() {
        for (const Site& site : plan_.sites) {
            const auto corners = site.area.corners();
            fill({corners.begin(), corners.end()}, siteColor(site));
        }
    }

    void paintStreets() {
        const Color asphalt = Color::hex(0x555b68);
        // Each kerb runs from one arm to the next in order of yaw, so the kerbs joined end to end
        // outline the whole junction, with straight edges across the street mouths.
        for (const Junction& junction : plan_.junctions) {
            std::vector<Vec3> outline;
            for (const auto& kerb : junction.kerbs) outline.insert(outline.end(), kerb.begin(), kerb.end());
            fill(outline, asphalt);
        }
        for (const Street& street : plan_.streets)
            if (street.kind != StreetKind::skyway) stroke(street.centre, street.width, asphalt);
        // Skyways come last because they cover the streets they cross. They are drawn out to their
        // outer edges, the others only as wide as their carriageway.
        for (const Street& street : plan_.streets)
            if (street.kind == StreetKind::skyway)
                stroke(street.centre, 2 * street.outerEdge(), Color::hex(0x333846));
    }

    void paintRoutes() {
        for (const TrafficLoop& loop : plan_.trafficLoops) stroke(loop.lane, 1, Color::hex(0xb9c0cf));
        for (size_t i = 0; i < plan_.courses.size(); ++i) {
            const Polyline& line = plan_.courses[i].line;
            const Color color = kCourseColors[i % std::size(kCourseColors)];
            // Keeps courses that share a street apart: even ones move 6 m to one side, odd ones
            // stay in the middle, and an odd last one moves 6 m to the other side. Four courses
            // get -6, 0, -6 and 6.
            stroke(line.shifted(i % 2 == 0 ? -6 : (i + 1 == plan_.courses.size() ? 6 : 0)), 2, color);
            const Pose start = line.poseAt(0);
            fill({start.beside(-9), start.position + start.forward * 16.0f, start.beside(9)}, color);
            label(std::to_string(i), onMap(start.beside(-22)), 18, color);
        }
    }

    void paintNames() {
        std::set<std::string> named;
        // Stretches of one street share its name, and only the first longer than 60 m is labelled.
        // The length is tested first, so a short stretch does not use up the name.
        for (const Street& street : plan_.streets)
            if (street.lastStation - street.firstStation > 60 && named.insert(street.name).second)
                label(street.name, onMap(street.centre.pointAt(street.centre.length() / 2)) + Vec2{0, 14}, 11,
                      Color::hex(0xffffff));
        for (const Site& site : plan_.sites)
            if (site.kind != SiteKind::grove && site.area.size.x > 40)
                label(site.name, onMap(site.area.centre), 11, Color::hex(0xfff2b0));
    }

    void save(const std::string& file) {
        if (cairo_surface_write_to_png(picture_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("Cannot write " + file);
    }

private:
    static constexpr int kPixels = int(kIslandSize * kPixelsPerMetre);

    cairo_t* pen() { return pen_.get(); }
    void use(Color color) { cairo_set_source_rgb(pen(), color.r, color.g, color.b); }

    Color groundColor(float x, float z) const {
        const float height = plan_.groundHeight(x, z);
        if (height < kSeaLevel) return Color::hex(0x3f9fd0);
        if (height < -0.5f) return Color::hex(0xf0dda6);
        constexpr unsigned kByDistrict[] = {0xc9c3b8, 0xaeb4b8, 0x9fd076, 0x6fb85c, 0xc2cf82, 0xe2b97f};
        // Darkens the ground by a twentieth for each full 3 m of height: 10 m gives floor(3.33) /
        // 20 = 0.15. Without the max, ground just below zero would get a negative share.
        const float contour = std::floor(std::max(height, 0.0f) / 3) / 20;
        // The district's number picks the colour, so the table must keep the order of the District
        // enum.
        return lerp(Color::hex(kByDistrict[int(plan_.districtAt({x, z}))]), kInk, contour);
    }

    static Color siteColor(const Site& site) {
        using enum SiteKind;
        switch (site.kind) {
            case house: return Color::hex(0xc96a50);
            case garden: return Color::hex(0x7fbf5a);
            case grove: return Color::hex(0x3f8a48);
            case mud:
            case mineField: return Color::hex(0x8a6a45);
            case missionPlace: return Color::hex(0xf2c230);
            default: return site.isPaved() ? Color::hex(0x8d93a0) : Color::hex(0xe0508c);
        }
    }

    void trace(const std::vector<Vec3>& points) {
        // With no current point cairo_line_to acts as a move, so the first point starts the
        // outline. This relies on the path being empty, which cairo_fill and cairo_stroke see to
        // after each shape.
        for (const Vec3& point : points) cairo_line_to(pen(), point.x, kIslandSize - point.z);
    }

    void fill(const std::vector<Vec3>& outline, Color color) {
        trace(outline);
        use(color);
        cairo_fill(pen());
    }

    void stroke(const Polyline& path, float width, Color color) {
        trace(path.points());
        if (path.closed()) cairo_close_path(pen());
        use(color);
        cairo_set_line_width(pen(), width);
        cairo_stroke(pen());
    }

    void label(const std::string& text, Vec2 centre, float size, Color color) {
        cairo_set_font_size(pen(), size);
        cairo_text_extents_t extents;
        // The extents depend on the font size, which must therefore be set before.
        cairo_text_extents(pen(), text.c_str(), &extents);
        cairo_move_to(pen(), centre.x - extents.width / 2, kIslandSize - centre.y + extents.height / 2);
        cairo_text_path(pen(), text.c_str());
        use(kInk);
        cairo_set_line_width(pen(), size / 4);
        // Keeps the path for the fill, which then covers the inner half of the outline. At size 18
        // the line is 4.5 m wide and 2.25 m of it stays visible around the letters.
        cairo_stroke_preserve(pen());
        use(color);
        cairo_fill(pen());
    }

    const CityPlan& plan_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> picture_{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPixels, kPixels), cairo_surface_destroy};
    // Must be declared after picture_, which it draws on: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_{cairo_create(picture_.get()), cairo_destroy};
};

}  // namespace

ADEDA_RECIPE(cityMap) {
    // Each step paints over the ones before, so the order decides what stays visible.
    MapPainter map(cityPlan());
    map.paintGround();
    map.paintSites();
    map.paintStreets();
    map.paintRoutes();
    map.paintNames();
    map.save(byProductPath("city_map.png"));
}

}  // namespace adeda::content

#pragma once

#include "content/vehicles/models/fittings.h"

namespace adeda::content {

// A cut across the body.
struct Station {
    float z;
    float halfWidth;
    float bottom;
    float top;            // at the shoulders
    float crown = 0.05f;  // how far the middle stands above them; negative between raised wings
};

struct Chassis {
    float wheelbase = 2.6f;
    float track = 1.64f;
    WheelStyle wheel = {};
    float rearWheelScale = 1;
};

struct BodyPlan {
    Color paint;
    std::vector<Station> stations;        // tail to nose
    float shoulder = 0.13f;               // the radius of the body's upper edges
    std::optional<Color> arches = kTrim;  // none: the wheels stand clear of the body
};

// The plan of the cabin at one height.
struct CabinLevel {
    float y;
    float front;
    float rear;
    float halfWidth;
};

struct CabinPlan {
    CabinLevel sill;  // where the windows begin
    CabinLevel roof;
    std::vector<float> pillars = {};  // z of the posts between the side windows
    float rearPillar = 0.25f;         // its length; a van's is most of the cabin
    std::optional<Color> roofColor = {};
    float bow = 0.14f;  // how far the middle of the windscreen stands out
};

// Builds a four-wheeler: first the shell and the cabin, then paint and trim, then finish().
// Outlines are convex and on the right half (+X); whatever belongs on both sides is mirrored.
class Coachwork {
public:
    enum class Use {
        player,      // see-through glass, a driver, a dashboard and parts that break off
        opponent,    // one opaque body and its lamps
        background,  // a single mesh
    };

    Coachwork(std::string name, Use use, const Chassis& chassis, const BodyPlan& body);

    // Cabins: one of these.
    void cabin(const CabinPlan& plan);
    void openCockpit(const CabinLevel& sill, Color upholstery);
    void canopy(const CabinLevel& sill, float height);
    void loadBed(float front, float rear, float floor);

    // Paint. Each coat of a place lies over those before it.
    void paintNose(const Outline& xy, Color color, int coat = 1);
    void paintTail(const Outline& xy, Color color, int coat = 1);
    void paintFlanks(const Outline& zy, Color color, int coat = 1);
    void paintTop(const Outline& xz, Color color, int coat = 1);
    void markFlanks(const Shape& design, Vec2 zy);
    void markTail(const Shape& design, Vec2 xy);
    void markTop(const Shape& design, Vec2 xz);
    void stripes(float innerX, float outerX, Color color);  // over bonnet, roof and boot
    void flankStripe(float bottom, float top, Color color);
    void raceNumber(const std::string& number, Vec2 zy, float radius);
    void doors(std::initializer_list<float> seams);  // z of the seams, front to rear

    // Trim.
    void headLamps(const Outline& xy);
    void tailLamps(const Outline& xy);
    void spotLamps(Vec3 position, float radius, Color light = palette::kLampWhite);
    void grille(Vec2 size, float y, int bars, Color barColor = palette::kChrome);
    void bumpers(float y, float height, Color color);
    void numberPlate(const std::string& text, float y);
    void wing(Vec3 tip, float chord, float strutHeight, Color color);
    void exhausts(Vec3 end, float radius = 0.06f);
    void sirenBar(float z);
    void liveAxles(Color springs);
    void add(const Shape& shape) { trim_ += shape; }
    void addLit(const Shape& shape) { lit_ += shape; }
    void addBreakable(const std::string& name, const Shape& shape);

    Shape wholeBody() const;
    VehicleModel finish();

private:
    Station stationAt(float z) const;
    Vec3 hub(int wheel) const;
    WheelStyle wheelStyle(int wheel) const;
    float noseZ() const { return plan_.stations.back().z + kEndRounding; }
    float tailZ() const { return plan_.stations.front().z - kEndRounding; }
    Shape nose() const;
    Shape tail() const;

    void shapeShell();
    void cutArch(int wheel);
    void fitWheels();
    void hollow(const Outline& xz, float floor, float rim, Color lining);
    void glaze(const Shape& panes);
    void mirrors(const CabinLevel& sill);
    void furnish(const CabinLevel& sill, Vec3 head, Color upholstery);
    void fitDashboard(const CabinLevel& sill, Vec3 head);

    static constexpr float kEndRounding = 0.07f;  // how far nose and tail bulge past their stations
    static constexpr float kCoat = 0.005f;        // the thickness of a coat of paint

    Use use_;
    Chassis chassis_;
    BodyPlan plan_;
    VehicleModel model_;
    Shape shell_;
    Shape roof_;  // with its pillars
    Shape trim_;
    Shape glass_;
    Shape lit_;
};

}  // namespace adeda::content

/*
 * Models the billboards from simple shapes and sets one up at each site. The steelwork of a
 * billboard is a single shape in metres about its foot; it is merged into the scenery, along with
 * simpler solids for collisions. The panel stays a scene object with a material of its own, so
 * that its picture can change later. Posts, frame and lamps are derived from the panel's measures
 * and follow it when it moves, but the walkway has its own height and must be moved with it.
 */
#include "content/services/billboards.h"

#include "content/city/city_plan.h"
#include "content/city/districts/props.h"
#include "content/city/scenery/scenery.h"
#include "content/services/posters.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "services/promotion/vexa_billboard.h"

namespace adeda::content {
namespace {

using namespace palette;

// All in metres, about the foot of the billboard, with its face towards +Z.
constexpr Vec2 kPanel{10, 5};
constexpr float kPanelMiddle = 7;  // height of the panel's centre
constexpr float kPostX = 3;        // either side of the middle
constexpr float kPostZ = -0.75f;   // behind the panel
constexpr float kPostWidth = 0.5f;
constexpr float kFootingDepth = 1.5f;  // below the ground, for slopes
constexpr float kFrame = 0.3f;
constexpr float kWalkwayHeight = 4.1f;
constexpr int kScreens = 3;  // the banner numbers that the billboards take turns at

// With the present measures the panel runs from 4.5 to 9.5 metres.
float panelBottom() {
    return kPanelMiddle - kPanel.y / 2;
}
float panelTop() {
    return kPanelMiddle + kPanel.y / 2;
}

Shape posts() {
    Shape shape;
    for (const float x : {-kPostX, kPostX}) {
        // The height includes the part below the ground: 1.5 + 9.5 - 0.5 = 10.5 metres, starting
        // at -1.5, so the posts end at 9, hidden behind the panel.
        shape += standingBox(kPostWidth, kFootingDepth + panelTop() - 0.5f, kPostWidth)
                     .at(x, -kFootingDepth, kPostZ)
                     .painted(kSteel);
        shape += bevelBox(1.3f, 0.9f, 1.3f, 0.12f).at(x, 0.05f, kPostZ).painted(kConcrete);
        // A kick strut behind each post.
        shape += beam({x, 0.2f, -2.1f}, {x, 4.2f, kPostZ - kPostWidth / 2}, 0.24f, 0.24f).painted(kSteel);
    }
    // Two crossbars join the posts, a metre inside the panel's lower and upper edges, at 5.5 and
    // 8.5 metres.
    for (const float y : {panelBottom() + 1, panelTop() - 1})
        shape += box(2 * kPostX + 0.8f, 0.3f, 0.3f).at(0, y, -0.5f).painted(darker(kSteel, 0.15f));
    return shape;
}

/// The back plate and the frame round the panel, with a stripe along the bottom.
Shape frame() {
    const Vec2 outer = kPanel + 2 * kFrame;
    Shape shape = box(outer.x, outer.y, 0.3f).at(0, kPanelMiddle, -0.3f).painted(kSlate);
    for (const float side : {-1.0f, 1.0f}) {
        // The bars above and below span the full outer width and fill the corners; the side bars
        // are only as tall as the panel, so they meet without overlapping.
        shape += box(outer.x, kFrame, 0.45f).at(0, kPanelMiddle + side * (kPanel.y + kFrame) / 2, -0.02f);
        shape += box(kFrame, kPanel.y, 0.45f).at(side * (kPanel.x + kFrame) / 2, kPanelMiddle, -0.02f);
    }
    // Paints by depth: what faces the road turns navy, and the rear of the back plate stays slate.
    // The stripe is added afterwards, as it would otherwise be painted over too.
    shape = shape.paintedWhere([](Vec3 centre, Vec3) { return centre.z > -0.2f; }, kNavy);
    // Its centre at 0.21 is just in front of the frame's face at -0.02 + 0.225 = 0.205, so the
    // stripe stays visible.
    shape += box(outer.x, 0.08f, 0.02f).at(0, panelBottom() - kFrame / 2, 0.21f).painted(kYellow);
    return shape;
}

/// The walkway under the panel, with its rail and brackets.
Shape walkway() {
    constexpr float kDepth = 1.1f;
    constexpr float kRail = 0.95f;  // above the walkway
    // The outer edge of the floor, which starts 0.05 in front of the panel's plane.
    const float front = kDepth + 0.05f;
    Shape shape = box(kPanel.x, 0.1f, kDepth).at(0, kWalkwayHeight, kDepth / 2 + 0.05f).painted(kCharcoal);
    shape += rod({-kPanel.x / 2, kWalkwayHeight + kRail, front},
                 {kPanel.x / 2, kWalkwayHeight + kRail, front}, 0.04f, 4);
    shape += rod({-kPanel.x / 2, kWalkwayHeight + kRail / 2, front},
                 {kPanel.x / 2, kWalkwayHeight + kRail / 2, front}, 0.03f, 4);
    // Six uprights for five gaps: x runs from -5 to 5 in steps of 2 metres.
    for (int i = 0; i <= 5; ++i) {
        const float x = -kPanel.x / 2 + i * kPanel.x / 5;
        shape += rod({x, kWalkwayHeight, front}, {x, kWalkwayHeight + kRail, front}, 0.035f, 4);
    }
    // Brackets slope up from the line of the posts to the outer edge, just under the floor.
    for (const float x : {-kPostX, kPostX})
        shape += beam({x, kWalkwayHeight - 0.9f, kPostZ}, {x, kWalkwayHeight - 0.05f, front}, 0.16f, 0.16f);
    return shape.painted(kSteel);
}

/// Lamps on arms over the top, which light the panel from the front.
Shape lamps() {
    Shape shape;
    for (const float x : {-3.3f, 0.0f, 3.3f}) {
        shape += rod({x, panelTop() + kFrame, -0.1f}, {x, panelTop() + 0.9f, 1.3f}, 0.05f, 4).painted(kSteel);
        shape += box(0.9f, 0.2f, 0.45f).at(x, panelTop() + 0.9f, 1.4f).painted(kCharcoal);
        // The glowing pane reaches 3 centimetres below the housing, whose underside is at 0.8
        // above the panel; any higher and it would vanish inside.
        shape += box(0.7f, 0.04f, 0.3f).at(x, panelTop() + 0.79f, 1.4f).painted(lit(kLampWhite));
    }
    return shape;
}

void addSteelwork(Scenery& scenery, const Footprint& site) {
    scenery.add(Look::plain, placedOn(site, (posts() + frame() + walkway() + lamps()).shaded()));
    // Collisions use a column for each post and one box for the framed panel. The box begins at 7
    // - 2.8 = 4.2 metres, so there is room to pass underneath between the posts. Struts, walkway
    // and lamps get no solid.
    for (const float x : {-kPostX, kPostX})
        scenery.addSolidColumn(site.at(x, kPostZ), kPostWidth / 2, panelTop());
    scenery.addSolid(
        placedOn(site, box(kPanel.x + 2 * kFrame, kPanel.y + 2 * kFrame, 0.5f).at(0, kPanelMiddle, -0.2f)));
}

void addPanel(Handle<SceneObject> group, const Site& site, Ref<Texture> poster, int bannerID) {
    // Turned round so that the picture faces +Z, like the rest of the billboard.
    const Shape face = quad(kPanel.x, kPanel.y).turned(0, 180, 0);
    // One material per site, named after it. The same material is handed to Vexa_Billboard below,
    // so a new picture there leaves the other panels alone.
    const Ref<Material> material = materials::texturedGlow("billboard " + site.name, std::move(poster));
    const Footprint& area = site.area;
    const Handle<SceneObject> panel =
        addShape(group, site.name, face, material, area.centre + kUp * kPanelMiddle, area.rotation());
    panel->add<Vexa_Billboard>([&](Vexa_Billboard& billboard) {
        billboard.bannerID = bannerID;
        billboard.myMaterial = material;
    });
}

}  // namespace

void addBillboards(const CityPlan& plan, Scenery& scenery) {
    // Painted once and shared by all sites.
    const std::vector<Ref<Texture>> posters = paintPosters();
    const Handle<SceneObject> group = scene::create("billboards");
    int number = 0;
    for (const Site& site : plan.sitesOf(SiteKind::billboard)) {
        addSteelwork(scenery, site.area);
        // The running number picks both the poster and the banner. With six posters, site 7 gets
        // poster 7 % 6 = 1 and banner 7 % 3 + 1 = 2; banner numbers start at 1.
        addPanel(group, site, posters[number % posters.size()], number % kScreens + 1);
        ++number;
    }
}

}  // namespace adeda::content

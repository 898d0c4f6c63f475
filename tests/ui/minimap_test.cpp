/*
 * Checks where the minimap puts its markers, how marker ids and states behave, and which way the
 * map's camera faces. The fixture supplies MinimapManager with an icon template, a container and
 * two sprite names. The marker cases add markers, call placeMarkers with a centre and a yaw, and
 * then read the icon objects back.
 */
#include "engine/render/camera.h"
#include "engine/uikit/sprite_widget.h"
#include "tests/support/engine_test.h"
#include "ui/minimap/minimap_camera.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/minimap/player_minimap_icon.h"

namespace adeda {
namespace {

using State = MinimapManager::MarkerStates;
using Look = MinimapManager::MarkerSprites;
constexpr auto kType = MinimapManager::MarkerType::ng_tex_4star_fourstar;

class MinimapTest : public EngineTest {
protected:
    MinimapTest() {
        map->IconTemplate = spawn<SpriteWidget>("icon")->object();
        map->MinimapContainer = scene::create("icons");
        map->MarkerSpriteNames = {"inside", "rim"};
    }

    int addMarker(Vec3 location, bool alwaysVisible) {
        return map->CreateMarker(kType, location, kOne * 2.0f, kBlack, alwaysVisible, false);
    }
    // Looks in the last group of Markers, which is where kType's markers are kept, with the id as
    // index. It checks nothing, so the id must be a live one.
    SceneObject& iconOf(int id) const { return *map->Markers.back().Data[id].Obj; }

    Handle<MinimapManager> map = spawn<MinimapManager>();
};

TEST_F(MinimapTest, PlacesMarkersAroundTheCentreAndPinsFarOnesToTheRim) {
    struct Case {
        Vec3 offset;
        float yaw;
        Vec2 position;
        const char* sprite;
        float scale;
    };
    const Vec3 centre{500, 3, 700};
    // An icon moves 2.05 for each unit of world, so 30 ahead lands at 61.5. Past 120 it is pinned,
    // with the rim sprite and 0.74 of its scale: 2 becomes 1.48. The direction to the rim includes
    // height: {0, 80, 60} is 100 long, so 60 / 100 * 120 gives 72, not 120.
    for (const auto& [offset, yaw, position, sprite, scale] : {
             Case{{0, 0, 30}, 0, {0, 61.5f}, "inside", 2},
             Case{{30, 0, 0}, 90, {0, 61.5f}, "inside", 2},
             Case{{0, 0, 30}, 90, {-61.5f, 0}, "inside", 2},
             Case{{-100, 0, 0}, 0, {-120, 0}, "rim", 1.48f},
             Case{{0, 80, 60}, 0, {0, 72}, "rim", 1.48f},
             Case{kZero, 0, {0, 0}, "inside", 2},
         }) {
        const int id = addMarker(centre + offset, true);
        map->SetMarkerRotation(kType, id, 120);
        map->placeMarkers(centre, yaw);
        const SceneObject& icon = iconOf(id);
        EXPECT_LT(distance(Vec2{icon.localPosition()}, position), 0.1f) << id;
        EXPECT_NEAR(deltaAngle(icon.localEulerAngles().z, yaw - 120), 0, 0.01) << id;
        EXPECT_FLOAT_EQ(icon.localScale().x, scale) << id;
        EXPECT_EQ(icon.get<SpriteWidget>()->spriteName(), sprite) << id;
        EXPECT_EQ(icon.get<SpriteWidget>()->color(), kBlack) << id;
    }
}

TEST_F(MinimapTest, HidesAMarkerOutOfRangeAndADisabledOneAnywhere) {
    const int id = addMarker({58.6f, 0, 0}, false);
    const auto shownFrom = [&](float x) {
        map->placeMarkers({x, 0, 0}, 0);
        return iconOf(id).activeSelf();
    };
    // At 2.05 a unit, 58.6 away comes to 120.1 and is just past the rim, while 57.6 away comes to
    // 118.1 and is within it.
    EXPECT_FALSE(shownFrom(0));
    EXPECT_TRUE(shownFrom(1));
    map->SetMarkerState(kType, State::Disabled, id);
    EXPECT_FALSE(shownFrom(1));
    // Hidden, unlike Disabled, lets a marker in range show.
    map->SetMarkerState(kType, State::Hidden, id);
    EXPECT_TRUE(shownFrom(1));
}

TEST_F(MinimapTest, StaleIdsDoNothingAndIdsRestartAfterAClear) {
    map->CreateMarkerPool(kType, 3, {{1, 2, 3}});
    EXPECT_EQ(map->MinimapContainer->childCount(), 3);
    map->ClearAllMarkers();
    EXPECT_EQ(map->MinimapContainer->childCount(), 0);
    EXPECT_EQ(addMarker(kOne, true), 0);

    const auto unknownType = static_cast<MinimapManager::MarkerType>(9);
    // Id 2 was good in the pool before the clear, and 0 is good for kType but not for the unknown
    // type. None of these calls may reach the live marker 0, which is checked at the end.
    for (const auto& [type, id] : {std::pair{kType, 2}, {kType, -1}, {unknownType, 0}}) {
        EXPECT_FALSE(map->MarkerIsValid(type, id));
        map->SetMarkerLocation(type, id, kZero);
        map->SetMarkerState(type, State::Disabled, id);
    }
    EXPECT_EQ(map->CreateMarker(unknownType, kZero), -1);
    map->SetMarkerSprite(kType, 0, Look::ng_tex_car_other);  // has no name here
    map->placeMarkers(kZero, 0);
    EXPECT_TRUE(iconOf(0).activeSelf());
    EXPECT_EQ(map->Markers.back().Data[0].Location, kOne);
}

TEST_F(MinimapTest, TheZoomStaysAboveZero) {
    for (int i = 0; i < 3; ++i) map->ZoomIn();
    EXPECT_GT(map->ZoomLevel, 0);
}

TEST_F(MinimapTest, TheMapTurnsWithItsCameraUnlessTheArrowDoes) {
    const Handle<MinimapCamera> camera = spawn<MinimapCamera>();
    EXPECT_FALSE(camera->object().activeSelf());
    camera->object().setEulerAngles({90, 250, 0});
    EXPECT_NEAR(deltaAngle(camera->heading(), 250), 0, 0.01);

    spawn<PlayerMinimapIcon>()->DoRotate = true;
    runFrames(1);
    EXPECT_EQ(camera->heading(), 0);
    // The result runs from -180 up to but not including 180: 540 less one turn is 180, which
    // becomes -180.
    EXPECT_EQ(PlayerMinimapIcon::FixAngle(540), -180);
    EXPECT_EQ(PlayerMinimapIcon::FixAngle(-190), 170);
}

}  // namespace
}  // namespace adeda

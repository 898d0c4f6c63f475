// The map is one large picture that lies under the island on a layer of its own. A camera films the part
// round the player, with any route lines over it, and the HUD shows that film as a disc.
#include "content/recipe.h"
#include "content/screens/hud/hud.h"
#include "content/screens/maps/map_names.h"
#include "core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "ui/minimap/minimap_camera.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/minimap/minimap_view.h"
#include "ui/minimap/player_minimap_icon.h"

namespace adeda::content {
namespace {

constexpr int kFilmPixels = 384;
constexpr float kMapDepth = -40;  // m: under the sea bed
constexpr float kZoom = 1.45f;    // the disc shows 145 m each way
constexpr float kIconUnitsToRim = 100;

void addMapSheet(Node root) {
    SceneObject& sheet = root.holder("minimap_sheet").object();
    sheet.setLayer(layers::kMinimap);
    const Vec2 middle = kStreetMapArea.centre();
    sheet.setLocalPose({middle.x, kMapDepth, middle.y}, fromEuler(90, 0, 0));
    sheet.setLocalScale({kStreetMapArea.width, kStreetMapArea.height, 1});

    MeshRenderer& renderer = *sheet.add<MeshRenderer>();
    renderer.sharedMesh = Mesh::quad();
    renderer.sharedMaterial = Material::make("Unlit", kWhite, resource<Texture>(kStreetMap));
    renderer.castShadows = renderer.receiveShadows = false;
}

void addMapCamera(Node root, const Ref<Texture>& film) {
    const Node node = root.holder("minimap_camera");
    node.object().setLocalPose({0, 200, 0}, fromEuler(90, 0, 0));
    const Handle<Camera> camera = node.add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kZoom * kIconUnitsToRim;
    camera->farClip = 300;
    camera->depth = -5;
    camera->cullingMask = maskOf(layers::kMinimap);
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = kMapSea;
    camera->targetTexture = film;
    node.add<MinimapCamera>()->SelfCamera = camera;
}

std::vector<std::string> markerSpriteNames() {
    return {"marker_dot",    "marker_dot",    "marker_flag",   "marker_parcel", "marker_flag",
            "marker_score4", "marker_score0", "marker_score1", "marker_score3", "marker_score2",
            "marker_score2", "star_off",      "star_on",       "star_off",      "marker_home",
            "marker_home",   "marker_flag",   "marker_friend", "marker_rival",  "marker_parcel"};
}

}  // namespace

void addMinimap(Node root, Node hud) {
    const Ref<Texture> film = Texture::renderTarget(kFilmPixels, kFilmPixels);
    addMapSheet(root);
    addMapCamera(root, film);

    const Node map = hud.texture("minimap", film, at(kTopLeft, {kGap + 4, kGap + 4}, kMinimapSize - 8),
                                 TextureWidget::Shape::Disc);
    // Its camera follows the player only while the world runs.
    shownWhen(ShownWhen::Condition::NoIntro, map).add<MinimapView>();
    map.sprite("ring", kWhole.inset(-6));
    const Node icons = map.holder("markers");
    icons.object().setLocalScale(Vec3{(kMinimapSize - 8) / 2 / kIconUnitsToRim});
    map.sprite("marker_player", at(kMiddle, {}, 32)).loose().add<PlayerMinimapIcon>()->AdjusmentFactor = 0;

    // Markers are made before the HUD first shows, so their manager cannot be part of it.
    const Node keeper = root.holder("minimap_manager");
    MinimapManager& manager = *keeper.add<MinimapManager>();
    manager.IconTemplate = keeper.sprite("marker_dot", at(kMiddle, {}, 26)).named("marker").loose().hidden();
    manager.MinimapContainer = icons;
    manager.MarkerSpriteNames = markerSpriteNames();
    manager.MinimapSize = kIconUnitsToRim - 6;
    manager.ZoomLevel = kZoom;
}

}  // namespace adeda::content

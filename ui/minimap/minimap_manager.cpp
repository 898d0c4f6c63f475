/*
 * Keeps a list of markers for each type and lays their icons out on the map while the game ticks.
 * Apart from SetMarkerState, the Set methods only store values; onFrame takes the game camera's
 * position and the minimap camera's heading, and placeMarkers turns the stored values into the
 * icon's pose, scale, sprite and colour. A marker's id is its index in the list, so it holds until
 * the type is cleared. After that the ids start again at 0, and an old id can mean a new marker.
 */
#include "ui/minimap/minimap_manager.h"

#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/uikit/sprite_widget.h"
#include "ui/minimap/minimap_camera.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

ADEDA_COMPONENT(MinimapManager);

namespace {

constexpr float kZoomStep = 0.5f;
constexpr float kWidestZoom = 3;
constexpr float kClosestZoom = 0.24f;

int slotOf(MinimapManager::MarkerType type) {
    return static_cast<int>(type);
}

// Hidden and Disabled both switch the icon off; they differ in that placeMarkers passes over
// Disabled markers.
void setState(MarkerData& marker, MinimapManager::MarkerStates state) {
    using enum MinimapManager::MarkerStates;
    marker.State = state;
    if (state != Visible && state != Hidden && state != Disabled) return;
    if (marker.Obj && marker.Obj->activeSelf() != (state == Visible)) marker.Obj->setActive(state == Visible);
}

}  // namespace

Handle<SpriteWidget> MarkerData::uiSprite() const {
    return Obj ? Obj->get<SpriteWidget>() : nullptr;
}

void MinimapManager::onCreate() {
    Instance = this;
    // Until this has run there are no lists, and CreateMarker returns -1.
    Markers.resize(kMarkerTypeCount);
}

int MinimapManager::CreateMarker(MarkerType type, Vec3 location) {
    return CreateMarker(type, location, kOne, kWhite, false, false);
}

int MinimapManager::CreateMarker(MarkerType type, Vec3 location, Vec3 scale, Color color, bool alwaysVisible,
                                 bool rotateAway) {
    return CreateMarker(type, location, scale, color, alwaysVisible, rotateAway, false, MarkerStates::Hidden,
                        MarkerSprites::Default, MarkerSprites::DefaultOffScreen);
}

int MinimapManager::CreateMarker(MarkerType type, Vec3 location, Vec3 scale, Color color, bool alwaysVisible,
                                 bool rotateAway, bool rotateAwayOffScreen, MarkerStates state,
                                 MarkerSprites sprite, MarkerSprites offScreenSprite) {
    if (!isIndexOf(slotOf(type), Markers) || !IconTemplate || !MinimapContainer) {
        log::warning("The minimap cannot make a marker of type {}", slotOf(type));
        return -1;
    }
    const Handle<SceneObject> icon = instantiate(IconTemplate, MinimapContainer);
    icon->setLayer(MinimapContainer->layer());
    icon->setLocalPose(kZero, kNoRotation);
    icon->setLocalScale(kOne);
    std::vector<MarkerData>& list = Markers[slotOf(type)].Data;
    // The values follow the order of MarkerData's fields, with OffScreenSprite before Sprite.
    // Neighbours of the same type could be swapped without a compile error.
    list.push_back({icon, location, scale, color, rotateAway, rotateAwayOffScreen, alwaysVisible, 0, state,
                    offScreenSprite, sprite});
    return countOf(list) - 1;
}

void MinimapManager::CreateMarkerPool(MarkerType type, int amount, const std::vector<Vec3>& locations) {
    // Clearing first makes the new ids run from 0, in step with the locations.
    ClearMarkers(type);
    for (int i = 0; i < amount; ++i) CreateMarker(type, elementOrEmpty(locations, i));
}

bool MinimapManager::MarkerIsValid(MarkerType inType, int inId) const {
    return isIndexOf(slotOf(inType), Markers) && isIndexOf(inId, Markers[slotOf(inType)].Data);
}

void MinimapManager::ClearMarkers(MarkerType type) {
    if (!isIndexOf(slotOf(type), Markers)) return;
    std::vector<MarkerData>& list = Markers[slotOf(type)].Data;
    // Clearing the list alone would leave the icons on the map.
    for (const MarkerData& marker : list) destroyNow(marker.Obj);
    list.clear();
}

void MinimapManager::ClearAllMarkers() {
    for (int type = 0; type < countOf(Markers); ++type) ClearMarkers(static_cast<MarkerType>(type));
}

// The field and the value must have exactly the same type, as Value is deduced from both. The icon
// shows the change at the next placement.
template <class Value>
void MinimapManager::setField(MarkerType type, int id, Value MarkerData::*field, Value value) {
    if (MarkerIsValid(type, id)) Markers[slotOf(type)].Data[id].*field = value;
}

// Takes effect at once, but the next placement chooses Visible or Hidden again by distance; only
// Disabled lasts.
void MinimapManager::SetMarkerState(MarkerType type, MarkerStates state, int id) {
    if (MarkerIsValid(type, id)) setState(Markers[slotOf(type)].Data[id], state);
}

void MinimapManager::SetMarkerLocation(MarkerType type, int id, Vec3 location) {
    setField(type, id, &MarkerData::Location, location);
}

// The angle is in degrees, like the heading from which placeMarker subtracts it.
void MinimapManager::SetMarkerRotation(MarkerType type, int id, float inAngle) {
    setField(type, id, &MarkerData::angle, inAngle);
}

void MinimapManager::SetMarkerScale(MarkerType type, int id, Vec3 scale) {
    setField(type, id, &MarkerData::Scale, scale);
}

void MinimapManager::SetMarkerColor(MarkerType type, int id, Color color) {
    setField(type, id, &MarkerData::Color, color);
}

void MinimapManager::SetMarkerSprite(MarkerType type, int id, MarkerSprites sprite) {
    setField(type, id, &MarkerData::Sprite, sprite);
}

void MinimapManager::SetMarkerOffScreenSprite(MarkerType type, int id, MarkerSprites offScreenSprite) {
    setField(type, id, &MarkerData::OffScreenSprite, offScreenSprite);
}

void MinimapManager::SetMarkerAlwaysVisible(MarkerType type, int id, bool alwaysVisible) {
    setField(type, id, &MarkerData::AlwaysVisible, alwaysVisible);
}

void MinimapManager::SetMarkerRotateAway(MarkerType type, int id, bool rotateAway) {
    setField(type, id, &MarkerData::RotateAway, rotateAway);
}

void MinimapManager::SetMarkerRotateAwayOffScreen(MarkerType type, int id, bool rotateAwayOffScreen) {
    setField(type, id, &MarkerData::RotateAwayOffScreen, rotateAwayOffScreen);
}

void MinimapManager::ZoomOut() {
    if (ZoomLevel < kWidestZoom) ZoomLevel += kZoomStep;
}

// A whole step could take the zoom to zero or below, which would turn the map inside out.
void MinimapManager::ZoomIn() {
    // From 0.488 a full step would give -0.012, so the result is 0.24.
    if (ZoomLevel > kClosestZoom) ZoomLevel = std::max(ZoomLevel - kZoomStep, kClosestZoom);
}

void MinimapManager::onFrame() {
    const auto camera = CamEffects::currentCamera();
    // Without a camera, or while the game does not tick, the icons keep their last places.
    if (!camera || !StateManager::shouldThingsTick()) return;
    placeMarkers(camera->object().position(),
                 MinimapCamera::Instance ? MinimapCamera::Instance->heading() : 0);
}

void MinimapManager::placeMarkers(Vec3 centre, float yaw) {
    for (MarkerStorage& storage : Markers) {
        for (MarkerData& marker : storage.Data) {
            if (marker.State != MarkerStates::Disabled) placeMarker(marker, centre, yaw);
        }
    }
}

void MinimapManager::placeMarker(MarkerData& marker, Vec3 centre, float yaw) const {
    // A map of 120 icon units at zoom 0.488 reaches 58.56 metres.
    const float radius = MinimapSize * ZoomLevel;
    const Vec3 offset = marker.Location - centre;
    // Comparing squares saves a root; a marker exactly on the radius counts as off screen.
    const bool offScreen = lengthSquared(offset) >= square(radius);
    if (offScreen && !marker.AlwaysVisible) return setState(marker, MarkerStates::Hidden);
    setState(marker, MarkerStates::Visible);
    if (!marker.Obj) return;

    // Dividing by the zoom turns metres into icon units: at zoom 0.488, 24.4 metres become 50
    // units, and a marker held at the radius of 58.56 metres lands on the rim at 120.
    const Vec3 onMap = angleAxis(-yaw, kUp) * clampLength(offset, radius) / ZoomLevel;
    // The world's z becomes the map's y, since the map shows the ground from above.
    marker.Obj->setLocalPose({onMap.x, onMap.z, onMap.z}, fromEuler(0, 0, yaw - marker.angle));
    marker.Obj->setLocalScale(offScreen ? marker.Scale * offScreenMarkerScale : marker.Scale);

    const Handle<SpriteWidget> sprite = marker.uiSprite();
    if (!sprite) return;
    const int look = static_cast<int>(offScreen ? marker.OffScreenSprite : marker.Sprite);
    // A look that has no name in the list leaves the sprite as it is, though the colour is still
    // set.
    if (isIndexOf(look, MarkerSpriteNames) && sprite->spriteName() != MarkerSpriteNames[look]) {
        sprite->setSpriteName(MarkerSpriteNames[look]);
    }
    sprite->setColor(marker.Color);
}

}  // namespace adeda

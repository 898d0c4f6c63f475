#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace adeda {

class SpriteWidget;
struct MarkerData;
struct MarkerStorage;

/// Places the markers of the round HUD map around the game camera. A marker is addressed by its type and its
/// index in that type's list; an operation on a stale or invalid address does nothing.
class MinimapManager : public Component {
public:
    enum class MarkerType { Waypoint, Collectable, LandingZone, ng_tex_4star_fourstar };
    enum class MarkerStates { Hidden, Visible, Disabled };
    enum class MarkerSprites {
        Default,
        DefaultOffScreen,
        Waypoint,
        Collectable,
        LandingZone,
        ng_tex_4star_fourstar,
        ng_tex_4star_nostar,
        ng_tex_4star_onestar,
        ng_tex_4star_threestar,
        ng_tex_4star_twostar,
        ng_tex_4star_twostar_other,
        ng_tex_onestar_getstar,
        ng_tex_onestar_gotstar,
        ng_tex_star_reserved,
        ng_tex_icon_garage,
        ng_tex_icon_home,
        icon_garage_flag_PSD,
        ng_tex_car_team,
        ng_tex_car_other,
        ng_tex_car_contraband,
    };
    static constexpr int kMarkerTypeCount = 4;

    static inline Handle<MinimapManager> Instance;

    std::vector<MarkerStorage> Markers;          ///< by MarkerType
    std::vector<std::string> MarkerSpriteNames;  ///< by MarkerSprites
    Handle<SceneObject> IconTemplate;
    Handle<SceneObject> MinimapContainer;
    float MinimapSize = 120;   ///< the map's radius in icon units
    float ZoomLevel = 0.488f;  ///< metres to an icon unit
    float offScreenMarkerScale = 0.74f;

    /// Each returns the new marker's id, or -1 when it cannot be made.
    int CreateMarker(MarkerType type, Vec3 location);
    int CreateMarker(MarkerType type, Vec3 location, Vec3 scale, Color color, bool alwaysVisible,
                     bool rotateAway);
    int CreateMarker(MarkerType type, Vec3 location, Vec3 scale, Color color, bool alwaysVisible,
                     bool rotateAway, bool rotateAwayOffScreen, MarkerStates state, MarkerSprites sprite,
                     MarkerSprites offScreenSprite);
    /// Replaces the type's markers; those without a location stand at the origin.
    void CreateMarkerPool(MarkerType type, int amount, const std::vector<Vec3>& locations);
    bool MarkerIsValid(MarkerType inType, int inId) const;
    void ClearMarkers(MarkerType type);
    void ClearAllMarkers();

    void SetMarkerState(MarkerType type, MarkerStates state, int id);
    void SetMarkerLocation(MarkerType type, int id, Vec3 location);
    void SetMarkerRotation(MarkerType type, int id, float inAngle);
    void SetMarkerScale(MarkerType type, int id, Vec3 scale);
    void SetMarkerColor(MarkerType type, int id, Color color);
    void SetMarkerSprite(MarkerType type, int id, MarkerSprites sprite);
    void SetMarkerOffScreenSprite(MarkerType type, int id, MarkerSprites offScreenSprite);
    void SetMarkerAlwaysVisible(MarkerType type, int id, bool alwaysVisible);
    void SetMarkerRotateAway(MarkerType type, int id, bool rotateAway);
    void SetMarkerRotateAwayOffScreen(MarkerType type, int id, bool rotateAwayOffScreen);

    void ZoomOut();
    void ZoomIn();

    bool UpdatingEnabled() const { return updatingEnabled_; }
    void ToggleScriptActive(bool isActive) { updatingEnabled_ = isActive; }
    Handle<SceneObject> PlayerTransform() const { return playerTransform_; }
    void SetPlayerTransform(Handle<SceneObject> inTransform) { playerTransform_ = inTransform; }

    /// Lays the icons out around `centre`, on a map turned to the heading `yaw`.
    void placeMarkers(Vec3 centre, float yaw);

    void onCreate() override;
    void onFrame() override;
    void storedFields(Fields& f) override {
        f(MarkerSpriteNames, IconTemplate, MinimapContainer, MinimapSize, ZoomLevel, offScreenMarkerScale);
    }

private:
    template <class Value>
    void setField(MarkerType type, int id, Value MarkerData::*field, Value value);
    void placeMarker(MarkerData& marker, Vec3 centre, float yaw) const;

    bool updatingEnabled_ = false;
    Handle<SceneObject> playerTransform_;
};

struct MarkerData {
    Handle<SceneObject> Obj;  ///< the icon
    Vec3 Location;
    Vec3 Scale = kOne;
    adeda::Color Color;
    bool RotateAway = false;
    bool RotateAwayOffScreen = false;
    /// Beyond the map's radius it is pinned to the rim instead of hidden.
    bool AlwaysVisible = false;
    float angle = 0;  ///< heading
    MinimapManager::MarkerStates State = MinimapManager::MarkerStates::Hidden;
    MinimapManager::MarkerSprites OffScreenSprite = MinimapManager::MarkerSprites::DefaultOffScreen;
    MinimapManager::MarkerSprites Sprite = MinimapManager::MarkerSprites::Default;

    Handle<SpriteWidget> uiSprite() const;
};

struct MarkerStorage {
    std::vector<MarkerData> Data;
};

}  // namespace adeda

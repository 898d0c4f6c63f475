#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

class Motorcycle_Controller;

/// A marker that floats over a place or a vehicle. A team drives to it, and it reports their touch.
class MissionTarget : public Component, public TriggerListener {
public:
    bool isDummyItem = false;    ///< decoration only
    bool isFriendly = true;      ///< the target of the player's team
    float heightAdjust = 1.42f;  ///< m
    float sinAmplitude = 1;
    float sinPeriod = 1;  ///< rad/s

    int myMarkerId = -1;
    MinimapManager::MarkerType myMarkerType = MinimapManager::MarkerType::Collectable;
    Handle<SceneObject> _cachedTransform;             ///< what it follows
    Handle<Motorcycle_Controller> _targetController;  ///< the same, when that is a vehicle

    void setTarget(Handle<SceneObject> inTransform, bool gotContra = false, bool addToMap = true);
    void updateMarker(bool gotContra);

    void storedFields(Fields& f) override {
        f(isDummyItem, isFriendly, heightAdjust, sinAmplitude, sinPeriod);
    }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

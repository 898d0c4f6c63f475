#pragma once

#include "engine/physics/contacts.h"
#include "vehicles/weapons/weapon.h"

namespace adeda {

/// A hazard dropped behind a race car: an oil slick or a stop sign. It acts on the first race car to touch
/// it.
class Stopper : public Weapon, public TriggerListener {
public:
    enum class stateType { ready, placed, finished };

    bool isOilSlick = false;
    LayerMask placementMask = kAllLayers;  ///< what it may come to lie on
    bool isDummy = true;                   ///< inert
    stateType _currentState = stateType::ready;

    void resetPoolable() override;
    void deploy(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) override;
    void launch(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy);
    void payload();
    void removeThreat();

    void storedFields(Fields& f) override { f(isOilSlick, placementMask); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void settleOnRoad(const SceneObject& launcher);

    double _startTime = 0;
    Handle<Motorcycle_Controller> _launchedBy;
    Handle<Motorcycle_Controller> _currentTarget;  ///< the car aimed at, then the one that touched it
};

}  // namespace adeda

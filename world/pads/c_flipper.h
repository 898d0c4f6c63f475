#pragma once

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class AudioSource;

/// A sprung plate that throws the player's vehicle. Any collider sets it off, and it re-arms only if it is
/// dynamic.
class CFlipper : public CObject, public TriggerListener {
public:
    enum class CollectableState { state_ready, state_regenerating, state_null };
    static constexpr float maxExtensionDistance = 2;  ///< m

    Handle<SceneObject> targetObject;  ///< aimed at in place of the plate's forward axis
    float forcedExitSpeed = 0;         ///< m/s
    bool fixVehiclePosition = false;   ///< first puts the vehicle on the plate's axis
    Handle<AudioSource> myClip;

    CollectableState state = CollectableState::state_ready;
    Vec3 vector_from_angle;  ///< the direction of the latest launch

    void Tick() override;
    void ResetObject() override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(targetObject, forcedExitSpeed, fixVehiclePosition, myClip);
    }
    void onTriggerEnter(Collider& other) override;

private:
    double resetTime = 0;
    float extensionDistance = 0;
    float lastExtensionDistance = 0;
};

}  // namespace adeda

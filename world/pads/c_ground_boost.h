#pragma once

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class AudioSource;

/// A pad that fires the player's boost or, as a cone pad, tops up the fuel.
class CGroundBoost : public CObject, public TriggerListener {
public:
    bool isCone = false;
    Handle<AudioSource> mySource;
    Handle<SceneObject> shownWhileReady;  ///< the pickup that the player takes; optional

    void doSound(bool cone);

    void Tick() override;
    void ResetObject() override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(isCone, mySource, shownWhileReady);
    }
    void onTriggerEnter(Collider& other) override;

protected:
    bool isDynamicKind() const override { return true; }

private:
    void setReady(bool ready);
    void giveBoost();
    void giveFuel();

    double _regeneratingTime = 0;  ///< when it re-arms
};

}  // namespace adeda

#pragma once

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class BoxCollider;

/// A fence panel or small tree that stands firm until something hits it hard enough.
class FenceCollider : public CObject, public ContactListener {
public:
    /// The player has knocked a segment over since the combo detector last looked.
    static inline bool pendingHit = false;

    bool isTree = false;   ///< halves the speed of what fells it
    float sqrVel = 30;     ///< m²/s² that a hit must exceed
    bool bumbled = false;  ///< knocked over

    Handle<Rigidbody> body();
    Handle<BoxCollider> coll();
    /// Without a collision the segment falls whatever the speed.
    void collisionEntered(const Collision* c);

    void startUp() override;
    void stateChanged(bool currVal) override;
    void RestoreMe() override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(isTree, sqrVel);
    }
    void onContactBegin(const Collision& collision) override { collisionEntered(&collision); }

private:
    enum class Mode { Hidden, Standing, Fallen, Restored };
    void setMode(Mode mode);

    Handle<Rigidbody> _myBody;
    Handle<BoxCollider> _coll;
};

}  // namespace adeda

#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class MissionHandler;

/// The mission giver, on a mission's "personpoint" child. She turns to the player, waves them over, and hides
/// while any mission runs.
class CStartPlayer : public CObject, public TriggerListener, public ContactListener {
public:
    float turnSpeed = 42;
    float _minDistance = 1.4f;  ///< m; she talks within this, and stands idle beyond the next
    float _maxDistance = 40;
    Handle<SceneObject> spinnyBit;  ///< shown and hidden with her

    Handle<MissionHandler> myMission;
    std::string anim = "idle";
    bool carInside = false;  ///< a vehicle is in her trigger

    bool publiclyVisible() const;
    /// Above -180, up to 180.
    static float fixAngle(float inAngle) { return deltaAngle(0, inAngle); }

    void startUp() override;
    void Tick() override;
    bool secondaryCheck() override;
    void stateChanged(bool currVal) override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(turnSpeed, _minDistance, _maxDistance, spinnyBit);
    }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onContactBegin(const Collision& collision) override;

protected:
    bool isDynamicKind() const override { return true; }

private:
    Vec3 toPlayer() const;
    void turnToPlayer();
    /// 0 beside her, 1 near, 2 in sight, 3 far away.
    int distanceBand() const;
    bool maySpeak();

    Handle<Collider> capColl;
    bool lastInSweetSpot = false;
    int lastState = -1;  ///< the band whose clip plays
    float stateChangeTimer = 0;
    double lastSoundTime = 0;
};

}  // namespace adeda

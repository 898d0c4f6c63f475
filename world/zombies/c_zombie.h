#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class CollectyCoin;
class Material;
class WheelCollider;

/// Shambles towards the player without ever leaving its grid cell, and thumps whatever is in its way.
/// Some carry a package, which a hard hit knocks out of them.
class CZombie : public CObject, public ContactListener {
public:
    float turnSpeed = 42;
    float scanDistance = 0.2f;         ///< m ahead, for the cell-edge test
    float _maxDistance = 1600;         ///< m²: it walks within this of the player
    float _minDistance = 1.4f * 1.4f;  ///< m²: and attacks within this
    float _maxStep = 0.2f;             ///< m
    float _walkSpeed = 2;              ///< m/s
    float applyForceMax = 1.16f;       ///< s between blows
    std::string anim = "idle";         ///< the clip that it last chose

    /// Three or more plain skins, then those of the blue and the green carriers at 3 and 4.
    std::vector<Ref<Material>> materialList;
    Handle<WheelCollider> wheel_down;      ///< feels the ground underfoot,
    Handle<WheelCollider> wheel_proj;      ///< that of the next step,
    Handle<WheelCollider> wheel_forwards;  ///< and what stands in the way

    // Set by the package that it carries.
    int myGroup = 0;
    Handle<CollectyCoin> triggerObject;

    bool isWalking = false;
    bool isAttacking = false;
    bool knockingOut = false;   ///< by the loss of its package
    bool isKnockedOut = false;  ///< from the start
    double KOTime = -1;

    /// With the animation it is thrown on its back; without, it just keels over.
    void setKnockout(bool doAnimation);
    void placeOnGround(bool doNormals);
    /// Into -180..180.
    static float fixAngle(float inAngle);

    void startUp() override;
    void Tick() override;
    bool secondaryCheck() override;
    void stateChanged(bool currVal) override;
    void onContactBegin(const Collision& collision) override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(turnSpeed, scanDistance, _maxDistance, _minDistance, _maxStep, _walkSpeed, applyForceMax, anim);
        f(materialList, wheel_down, wheel_proj, wheel_forwards);
    }

protected:
    bool isDynamicKind() const override { return true; }

private:
    bool isDown() const { return knockingOut || isKnockedOut; }
    static bool isPlayersVehicle(Handle<Collider> collider);
    Vec3 towardsPlayer() const;
    void dress();
    void reappearKnockedOut();

    // The step, in order.
    void dampen();
    void turnToPlayer();
    void checkGround();
    void decide();
    bool feelAhead();
    bool isAtCellEdge() const;
    void showChoice();
    void attack();
    void strike(SceneObject& victim);

    bool firstFrame = true;
    Vec3 scanHeight = kUp;
    float groundTimer = 0;
    float lastGroundY = -1;
    bool onGround = false;
    bool gotIdealGroundPosition = false;
    Vec3 idealGroundPosition;

    bool inSweetSpot = false;
    bool inAttackSpot = false;
    bool bangingShit = false;  ///< something stands in the way
    Handle<SceneObject> bangObject;
    Vec3 bangPoint;
    float applyForceTimer = 0.5f;

    float stateChangeTimer = 0;
    bool lastWalking = false;
    bool lastAttacking = false;
};

}  // namespace adeda

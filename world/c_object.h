#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Animation;
class Collider;
class Motorcycle_Controller;
class Renderer;
class Rigidbody;

/// Anything that the world grid shows, hides and ticks. A static object changes only with its cell. A dynamic
/// one is asked every physics step, ticked while it is shown, and reset when its cell is given up.
class CObject : public Component {
public:
    enum class PickupState { state_ready, state_regenerating, state_fan_spinning };

    bool isZombie = false;         ///< dynamic, whether or not it is undead
    bool m_alwaysEnabled = false;  ///< the grid leaves it alone
    bool m_destroyInMissionMode = false;
    bool m_mustDestroyOnClear = false;
    bool m_isCollectable = false;  ///< race opponents may steer for it
    bool m_spins = false;          ///< bobs and swings; its parent must stand at the origin
    Handle<Renderer> SMRenderer;

    double reservedTime = 0;  ///< until when an opponent has claimed this pickup
    int lastReservedBy = -1;

    // As of the first frame.
    Handle<SceneObject> _thisTransform;
    Handle<Rigidbody> _body;
    Handle<Renderer> _renderer;
    Handle<Animation> _animation;
    Vec3 _startPos;
    Vec3 _startRotation;

    // Written by the registry. The bounds are those of the cell at registration; Y is world z.
    int myGridValue = -1;
    int originalGridValue = -1;
    float lowBoundX = -1;
    float highBoundX = -1;
    float lowBoundY = 1;
    float highBoundY = 1;

    /// Stands a disturbed static object up again.
    virtual void RestoreMe() {}
    /// Takes a dynamic object back to its start.
    virtual void ResetObject() { reservedTime = 0; }
    virtual void PositionChanged() {}
    virtual void startUp();
    /// Whether this is a body collider of the player's vehicle, which then becomes `_lastCar`.
    virtual bool CarFromCollider(Collider& inObj);
    virtual void Tick();
    /// A dynamic object's own say on being shown in a visible cell.
    virtual bool secondaryCheck() { return true; }
    virtual bool showMesh(bool inVal, bool doDebug = false);
    virtual void stateChanged(bool currVal);

    PickupState m_state() const { return _state; }
    void setState(PickupState state) { _state = state; }
    bool currentlyEnabled() const { return _currentlyEnabled || m_alwaysEnabled; }
    Vec3 getStartPosition() const { return _startPos; }
    void setInitialValues();
    static Handle<Motorcycle_Controller> getCarParent(Handle<SceneObject> inTransform);

    // "The player" is the game camera, as of the latest grid pass.
    static inline float lastPlayerX = 0;
    static inline float lastPlayerZ = 0;
    static inline Vec3 lastPlayerVec;
    static inline float _nearPlayerCutoff = 1600;  ///< m²
    /// The dynamic objects that are shown.
    static inline std::vector<Handle<CObject>> activeZombieList;

    /// The player is out driving.
    static bool goodToGo();
    static bool s_isNearPlayer(Handle<SceneObject> inTransform);
    static void resetZombieList() { activeZombieList.clear(); }
    static int activeZombieCount();

    void storedFields(Fields& f) override {
        f(isZombie, m_alwaysEnabled, m_destroyInMissionMode, m_mustDestroyOnClear, m_isCollectable, m_spins);
        f(SMRenderer);
    }
    void onFirstFrame() override { startUp(); }

protected:
    /// True for the kinds that are dynamic whatever the level says.
    virtual bool isDynamicKind() const { return false; }

    Handle<Motorcycle_Controller> _lastCar;
    PickupState _state = PickupState::state_ready;
    bool _currentlyEnabled = false;

private:
    bool firstMeshCall = true;
    float spinVal = 0;  ///< s
};

}  // namespace adeda

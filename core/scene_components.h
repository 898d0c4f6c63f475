// Small components with which a level decides when its objects exist, show or collide.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Lets its object outlive scene loads.
class DontDestroyOnLoad : public Component {
public:
    void onCreate() override;
};

/// Sends a scene that was started without the managers back to the first scene.
class Squizzer : public Component {
public:
    void onCreate() override;
};

/// Removes its object from a copy made in the garage.
class NotInGarage : public Component {
public:
    void onCreate() override;
};

/// Switches its collider off on a computer-driven vehicle.
class PlayerOnly : public Component {
public:
    void onFirstFrame() override;
};

class KeepObjectAwake : public Component {
public:
    Handle<SceneObject> targetObject;

    void storedFields(Fields& f) override { f(targetObject); }
    void onPhysicsStep() override;
};

/// Shows a renderer that is stored switched off.
class UnHideDuringPlay : public Component {
public:
    void onCreate() override;
};

/// An aid to level editing, gone in play.
class EditorOnly : public Component {
public:
    void onFirstFrame() override;
};

/// An aid to play inside a level editor. The game never runs in one, so this is gone in play too.
class EditorPlayOnly : public EditorOnly {};

}  // namespace adeda

#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

/// A parked aeroplane in three parts. A part that falls loses its children: its undercarriage.
class SmashyPlane : public Component {
public:
    Handle<SceneObject> leftWing;
    Handle<SceneObject> rightWing;
    Handle<SceneObject> body;
    bool leftWingSmashed = false;
    bool rightWingSmashed = false;
    bool bodySmashed = false;

    void smashLeftWing();
    void smashRightWing();
    /// Brings down whatever still stands.
    void smashMiddle();
    static void flumph(Handle<SceneObject> go);

    void storedFields(Fields& f) override { f(leftWing, rightWing, body); }
};

/// A volume that brings parts of the plane down, once, when anything but a zombie enters it.
class SmashyplaneTrigger : public Component, public TriggerListener {
public:
    Handle<SmashyPlane> myParent;
    bool isLeft = false;
    bool isRight = false;
    bool isBody = false;

    void storedFields(Fields& f) override { f(myParent, isLeft, isRight, isBody); }
    void onTriggerEnter(Collider& other) override;

private:
    bool triggered = false;
};

}  // namespace adeda

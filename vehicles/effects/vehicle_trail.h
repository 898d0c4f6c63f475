#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Motorcycle_Controller;

/// What the trails of a race car share: the vehicle that they watch and the point that they hang from.
class VehicleTrail : public Component {
protected:
    template <class Trail>
    static Handle<Trail> copyOf(Handle<SceneObject> original) {
        return original && original->get<Trail>() ? instantiate(original)->get<Trail>() : nullptr;
    }
    /// A template may leave any part out.
    static void switchTo(Handle<Component> part, bool on) {
        if (part && part->enabled() != on) part->setEnabled(on);
    }

    void watch(Handle<Motorcycle_Controller> controller, Handle<SceneObject> anchor) {
        initialised = true;
        myController = controller;
        targTransform = anchor;
    }
    void hangFrom(Handle<SceneObject> parent, Vec3 localPosition) {
        object().setParent(parent);
        object().setLocalPose(localPosition, kNoRotation);
    }

    bool initialised = false;
    Handle<Motorcycle_Controller> myController;
    Handle<SceneObject> targTransform;
};

}  // namespace adeda

// What the rigs of cars and motorbikes share.
#pragma once

#include "content/vehicles/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda::content {

/// A vehicle in the making.
struct Rigging {
    const VehicleModel& model;
    const Handling& handling;
    Driver driver;
    Handle<SceneObject> root;
    Handle<Rigidbody> body;
    Handle<Motorcycle_Controller> hub;
    Handle<SceneObject> dashTarget;
    Handle<SceneObject> followTarget;

    bool isPlayers() const { return driver == Driver::Player; }
    /// N/m and N s/m for one wheel, which then rests half way up its travel.
    float spring() const;
    float damper() const;
    /// A source on `object`, heard from the vehicle's place.
    Handle<AudioSource> addSound(Handle<SceneObject> object, Sound sound, bool loop = false) const;
    /// The same on a new child.
    Handle<AudioSource> addSound(const std::string& name, Sound sound, bool loop = false) const;
};

void addBreakable(const Rigging& rig, const BreakablePiece& breakable);
void rigAsCar(const Rigging& rig);
void rigAsBike(const Rigging& rig);
/// The dormant computer driver and the team arrows of a vehicle that missions copy.
void rigForTeams(const Rigging& rig);

}  // namespace adeda::content

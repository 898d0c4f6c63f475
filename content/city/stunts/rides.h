// The stunt park's rides. Each is given the point on the pad where its track begins.
#pragma once

#include "content/city/roads/road_chain.h"
#include "content/city/scenery/scenery.h"

namespace adeda::content {

struct RideSite {
    Scenery& scenery;
    Handle<SceneObject> triggers;
    Vec3 entry;

    /// A box whose forward axis is the way that it pushes. Some tags read a number from the name.
    void addTrigger(const char* tag, const std::string& name, Vec3 centre, Quat rotation, Vec3 size) const;
    /// Sets the speed of whatever crosses it towards the entry, and paints arrows there. Cars get three
    /// quarters of it.
    void addLauncher(int speed, float width) const;
    /// A named arch over the run-up, which is painted in the same colour.
    void addGate(const std::string& title, float width, Color color) const;
};

void addLoop(const RideSite& site);
void addWallRide(const RideSite& site);
void addCannon(const RideSite& site);
void addKicker(const RideSite& site);
void addBigJump(const RideSite& site);
void addBumper(const RideSite& site);
/// A low pyramid that is a jump from every side.
void addFunBox(const RideSite& site, Color color);

/// A lined track with a rail on each side.
RoadSettings stuntTrack(float width);
RoadColors stuntColors(Color track);

}  // namespace adeda::content

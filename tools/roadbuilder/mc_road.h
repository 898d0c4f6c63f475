#pragma once

#include <string>

#include "engine/scene/component.h"
#include "tools/roadbuilder/road_geometry.h"

namespace adeda {
class Mesh;
}

namespace adeda::MeshCore {

/// One section of road in a scene that is being authored. Set its fields, then call updateAll: it gives its
/// object a mesh, a collider, lights and side walls. The game does not link this class, so remove it before
/// saving.
class MCRoad : public Component, public RoadGeometry {
public:
    bool DISABLE_UPDATES = false;  ///< freezes the section
    bool force_end_angle = true;
    bool doLightmap = true;
    bool showWireframe = true;
    Vec3 testHandle = kOne;

    // The chain.
    std::string prefix = "rd_";
    int myID = 0;  ///< -1 while the chain is being renumbered
    Handle<MCRoad> nextRoad;
    Handle<MCRoad> lastRoad;

    // The side walls' object.
    bool sideColliederTrigger = true;
    Vec3 sideColliderScale = kOne;
    Layer sideColliderLayer = 0;
    std::string sideColliderTag = "Untagged";
    bool renderSideCollider = false;
    Handle<SceneObject> triggerObject;

    Handle<SceneObject> prototypeLight;  ///< without one the lights are empty objects
    std::vector<Handle<SceneObject>> myLights;

    // Of the last rebuild.
    Ref<Mesh> lastMesh;
    int lastNumFaces = 0;  ///< of the bands only
    int lastNumTris = 0;
    int lastNumVerts = 0;
    bool awaitingLightmap = false;

    void storedFields(Fields& f) override {
        f(static_cast<RoadSettings&>(*this), DISABLE_UPDATES, force_end_angle, doLightmap, showWireframe,
          testHandle, prefix, myID, nextRoad, lastRoad, sideColliederTrigger, sideColliderScale,
          sideColliderLayer, sideColliderTag, renderSideCollider, triggerObject, prototypeLight, myLights,
          lastMesh, awaitingLightmap, initialSet);
    }

    // Placing.

    /// Chained mode only; it also moves the object to the origin.
    void setStartPos(Vec3 position);
    Vec3 worldStartPos() const;
    void setWorldStartPos(Vec3 position);
    Vec3 worldEndPos() const { return object().pointToWorld(endPos); }
    void setWorldEndPos(Vec3 position) { endPos = object().pointToLocal(position); }
    Vec3 worldHandle1PosInverse() const { return object().pointToWorld(handle1Pos); }
    void setWorldHandle1PosInverse(Vec3 position) { handle1Pos = object().pointToLocal(position); }
    Vec3 worldHandle2PosInverse() const { return object().pointToWorld(handle2Pos); }
    void setWorldHandle2PosInverse(Vec3 position) { handle2Pos = object().pointToLocal(position); }
    Vec3 penulatimatePosWorld() const { return object().pointToWorld(penultimatePos()); }
    Vec3 exitVectorWorld() const { return worldEndPos() - penulatimatePosWorld(); }
    void setStartRotation(Quat rotation);
    void setEndRotation(Quat rotation);
    float bankEnd() const { return _bankEnd; }
    void setBankEnd(float degrees);
    Quat startRotationInverse();
    bool allow_invalid_angles() const { return standalone_mode; }
    void setAllow_invalid_angles(bool allow) { standalone_mode = allow; }
    /// Into -180..180, with 180 itself kept.
    static float fixAngle(float inAngle);

    // Building. With fewer than one segment or a negative count, each logs an error and changes nothing.

    /// For a section that has just been added: spreads the handles along it, once.
    void onAttach();
    void updateAll(bool updateConnectedRoads);
    void updateBezier();
    void updateSides();
    void generateStrips();
    void updateMesh(bool doUVs);
    /// Appends a band's point or a box's corners to the list, or places the current light.
    void doSideStrip(int line, int i, bool left, Line& whichList, float inTYPE, bool isCarriage = false,
                     bool isNormal = false, bool isBorder = false, bool isGround = false);
    void updateLightmap();
    /// A scratch object, which the next updateAll removes.
    SceneObject& tempTransform();
    void checkTemp() {}

    // Chaining.

    /// Each takes over the place and the widths of that neighbour's end, and rebuilds this section.
    void updateStart();
    void updateEnd();
    /// Numbers and names this section and those before it.
    void updateIDs();
    Handle<MCRoad> findLowest(Handle<MCRoad> inRoad);
    void getIDFromPrevious();

private:
    bool mayUpdate() const;
    void updateLights();
    void remakeLights(int count);
    void placeLight(int sample, bool left);
    void updateSideWalls(const std::string& stamp);

    bool initialSet = false;
    bool repositionEnd = false;
    Vec3 repositionEndPosition;
    int lastNumLights = -1;
    size_t currentLight = 0;
    Handle<SceneObject> _tempTransform;
};

}  // namespace adeda::MeshCore

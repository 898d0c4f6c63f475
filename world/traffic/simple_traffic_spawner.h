#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class SimpleTrafficPoint;

/// Fills the city with traffic when the player first enters it, and keeps the loops for the drivers.
class SimpleTrafficSpawner : public Component {
public:
    using PointList = std::vector<Handle<SimpleTrafficPoint>>;

    static inline Handle<SimpleTrafficSpawner> self;
    static inline std::vector<PointList> pointList;  ///< by group, then by ID
    static inline PointList simplePointList;         ///< in child order
    static inline std::vector<int> loopMax;          ///< each group's number of points

    std::vector<Handle<SceneObject>> templateList;
    float maxGroups = 20;
    bool testMode = false;  ///< one vehicle only, at point `testNode` of `testGroup`
    int testGroup = 2;
    int testNode = 2;

    /// Cycles through all of a loop's points but the last, which repeats the first. Zero when there is none.
    static Vec3 posForWaypoint(int inGroup, int inPoint);
    /// Avoids points near `originalPos` until `recurseCount` has reached 10.
    static Vec3 GetRandomWaypoint(Vec3 originalPos, int recurseCount);
    Handle<SceneObject> parentiser();

    void storedFields(Fields& f) override { f(templateList, maxGroups, testMode, testGroup, testNode); }
    void onLateFrame() override;

private:
    void buildTables();
    bool wantsVehicle(const SimpleTrafficPoint& point) const;
    void spawnAt(SimpleTrafficPoint& point, int index);

    bool tickedOnce = false;
    Handle<SceneObject> _parentiser;
};

}  // namespace adeda

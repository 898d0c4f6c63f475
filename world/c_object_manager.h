#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class CObject;

/// Files the world objects by grid cell and, every physics step, shows and ticks those around the camera.
class CObjectManager : public Component {
public:
    using ObjectList = std::vector<Handle<CObject>>;

    static inline Handle<CObjectManager> self;
    static inline ObjectList objects;                     ///< the always-enabled ones, which no cell holds
    static inline std::vector<ObjectList> gridObjects;    ///< static, by cell
    static inline std::vector<ObjectList> zombieObjects;  ///< dynamic, by cell
    /// Seconds that each cell has left to linger: -1 never seen, 0 given up.
    static inline std::vector<float> gridTimes;
    static inline int carGrid = 0;  ///< the camera's cell
    static inline bool canTick = false;

    static void createGrids();
    static void registerObject(Handle<CObject> inObject);
    /// Cell -1 makes the object always-enabled.
    static void moveObject(Handle<CObject> inObject, int newGrid);
    static void enableGrid(int inGrid, bool inVal, bool doTick, bool gridStateChanged);
    /// The next pass treats every cell as changed.
    static void doRefresh() { refreshVisibleGrids = true; }

    static void ResetTraffic();
    static void RestoreStuff();
    static void Cleanup();
    static void cleanArray(ObjectList& list);
    static Handle<CObject> findNearestPickup(Handle<SceneObject> inSourceObject, float inMinDistance);

    static int numActiveGrids();
    static std::string getDebugString();

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    static void notePlayerPosition();
    static void passOverCells(const SceneObject& camera);
    static void file(CObject& object, int cell);

    static inline bool createdGrids = false;
    static inline bool refreshVisibleGrids = false;
};

}  // namespace adeda

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

/// Hands out copies of templates by name, and retires them. The pools belong to the scene that it sits in.
class PoolManager : public Component {
public:
    static inline bool disableMe = false;
    static inline bool useCache = true;
    static inline int poolMax = 1;  ///< entries of each pool, its template included
    static inline Handle<PoolManager> self;
    static inline Handle<SceneObject> poolHolder;
    static inline std::vector<std::string> pooledNames;
    /// One list for each name; entry 0 is the template.
    static inline std::vector<std::vector<Handle<SceneObject>>> pooledObjects;

    /// An active root object that has been sent "PoolStart"; null when there is no such template.
    static Handle<SceneObject> make(std::string_view inString);
    /// Retires the object in the manager's next frame.
    static void unMake(Handle<SceneObject> inObject);
    /// A fresh copy of the stored template.
    static Handle<SceneObject> inst(std::string_view inString);
    /// Retires the object at once.
    static void killGameObject(Handle<SceneObject> inObj);

    static void init();
    static void makePools();
    static void clearPools();
    static void cleanup() { clearPools(); }

    void onFirstFrame() override;
    void onFrame() override;

private:
    static inline std::vector<Handle<SceneObject>> waitingList;
    static inline bool didInit = false;
};

}  // namespace adeda

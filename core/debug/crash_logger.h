#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Material;

/// Tells the analytics service where players crash and need restoring, so that the level can be improved.
class CrashLogger : public Component {
public:
    bool useDebugLogging = false;
    bool useDebugBoxes = false;  ///< leave a coloured box at each spot
    float restoreCooldown = 5;   ///< s
    float crashCooldown = 2;     ///< s
    float minCrashMagnitude = 20;

    /// Made on first use.
    static Handle<CrashLogger> Instance();
    static void registerCrash(int mode, Vec3 worldPosition, Vec3 forward, float magnitude);
    static void registerRestore(int mode, Vec3 worldPosition, Vec3 forward, Vec3 up, bool isCar);
    /// `inType` 1 is blue, 2 green, anything else pink.
    static void debugPosition(Vec3 worldPosition, Vec3 forward, float magnitude, int inType);
    static Ref<Material> pinkMaterial();
    static Ref<Material> blueMaterial();
    static Ref<Material> greenMaterial();

    void storedFields(Fields& f) override {
        f(useDebugLogging, useDebugBoxes, restoreCooldown, crashCooldown, minCrashMagnitude);
    }
    void onCreate() override;

private:
    static inline Handle<CrashLogger> _instance;
    double lastRestoreTime = 0;
    double lastCrashTime = 0;
};

}  // namespace adeda

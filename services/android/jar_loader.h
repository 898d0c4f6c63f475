#pragma once

#include <string>

#include "engine/platform/android.h"
#include "engine/scene/component.h"

namespace adeda {

/// The game's one door to its Android side. Where that cannot be reached, each call falls back on a plain
/// value.
class JarLoader : public Component {
public:
    /// Sets the bridge up, unless it is already.
    static void GetInstance();
    /// Dots per inch; 160 is scale 1.
    static int GetDensity();
    /// The installed packages that match, each followed by a comma.
    static std::string GetPackageList(const std::string& searchString);
    static void DisplayToastMessage(const std::string& inString);
    static void CancelToastMessage();

    void onCreate() override;

private:
    static bool isReady() { return ActivityContext && JavaClass; }
    static void DebugLog(const std::string& Message);

    static inline bool LoggingEnabled = false;
    static inline bool ScriptReady = false;
    static inline std::optional<AndroidVm::Reference> ActivityContext;
    static inline std::optional<AndroidVm::Reference> JavaClass;
};

}  // namespace adeda

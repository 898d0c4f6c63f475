/*
 * Calls static Java methods on Android through a class reference and an activity reference, both
 * held in static members. The public calls first run GetInstance, which creates the component if
 * needed and looks the two references up until both are found. A call that cannot reach Java logs
 * this and returns a fallback or does nothing.
 */
#include "services/android/jar_loader.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"

namespace adeda {
namespace {

constexpr int kToastSeconds = 5;

// Gives the fallback both when the call yielded nothing and when its value has another type. T
// must be exactly the type Java's answer is held as: an int for the density, a std::string for the
// package list.
template <class T>
T resultOr(const std::optional<AndroidVm::Value>& result, T fallback) {
    return result && std::holds_alternative<T>(*result) ? std::get<T>(*result) : fallback;
}

}  // namespace

ADEDA_COMPONENT(JarLoader);

void JarLoader::onCreate() {
    // The first component finds false, leaves true behind and stays. A later one finds true and
    // destroys its own object.
    if (!std::exchange(ScriptReady, true)) return;
    destroy(object());
    DebugLog("Destroyed duplicate JarLoader!");
}

void JarLoader::GetInstance() {
    DebugLog("Running GetInstance..");
    if (!ScriptReady) {
        scene::create("JarLoaderObj")->add<JarLoader>();
        ScriptReady = true;
        DebugLog("JarLoader was created");
    }
    if (isReady()) return;
    // A thread must be attached to the VM before it may call into Java. On failure both references
    // stay as they were, so the next public call tries again.
    if (!AndroidVm::current || AndroidVm::current->attachCurrentThread() < 0) {
        return DebugLog("Failed to attach current thread to Java (Dalvik) VM");
    }
    ActivityContext = AndroidVm::current->staticField(AndroidVm::kPlayerClass, "currentActivity");
    JavaClass = AndroidVm::current->findClass("com.quillmoor.PackageLister.PackageLister");
}

int JarLoader::GetDensity() {
    GetInstance();
    DebugLog("Getting display density..");
    // Taken from the engine, for when the bridge is not up or the call gives no int.
    const int fallback = roundToInt(screen::dpi());
    if (isReady())
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): isReady checks both
        return resultOr(AndroidVm::current->callStatic(*JavaClass, "GetDensity", {*ActivityContext}),
                        fallback);
    DebugLog("Failed to get display density!");
    return fallback;
}

std::string JarLoader::GetPackageList(const std::string& searchString) {
    GetInstance();
    DebugLog("Getting package list..");
    std::string result;
    if (isReady()) {
        DebugLog("About to get package list, here we go!");
        result = resultOr(
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): isReady checks both
            AndroidVm::current->callStatic(*JavaClass, "GetPackageList", {*ActivityContext, searchString}),
            result);
    } else {
        DebugLog("The Java class or ActivityContext wasn't ready when getting package list!");
    }
    DebugLog("Getting package list..");
    DebugLog(result.empty() ? "Output was null or empty!" : "Output: " + result);
    // Empty when the bridge is not ready, when the call fails and when Java answers with nothing,
    // so a caller cannot tell these apart.
    return result;
}

void JarLoader::DisplayToastMessage(const std::string& inString) {
    GetInstance();
    // A toast needs the class alone; without an activity an empty reference is passed in its
    // place.
    if (!JavaClass) return DebugLog("The Java class wasn't ready when displaying a toast!");
    AndroidVm::current->callStatic(
        *JavaClass, "DisplayToast",
        {ActivityContext.value_or(AndroidVm::Reference{}), inString, kToastSeconds});
    DebugLog("Toast has been popped!");
}

void JarLoader::CancelToastMessage() {
    GetInstance();
    if (!JavaClass) return DebugLog("The Java class wasn't ready when cancelling a toast!");
    AndroidVm::current->callStatic(*JavaClass, "ForceEndToast", {});
    DebugLog("Toast has been cancelled!");
}

void JarLoader::DebugLog(const std::string& Message) {
    if (LoggingEnabled) log::info(Message);
}

}  // namespace adeda

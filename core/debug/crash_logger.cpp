/*
 * Sends crashes and restores to the analytics service as a category and a packed list of numbers.
 * The static register functions fetch the one shared instance, which holds the settings and the
 * time of the last report of each kind, and drop whatever comes too soon after it. Log lines and
 * coloured boxes are optional extras for a report that got through.
 */
#include "core/debug/crash_logger.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "services/analytics/google_analytics.h"

namespace adeda {

ADEDA_COMPONENT(CrashLogger);

namespace {

constexpr int kPinkBox = 0;
constexpr int kBlueBox = 1;
constexpr int kGreenBox = 2;
constexpr float kBoxThickness = 0.1f;  // m

// Two decimals each, with a separator after the last value too: 1 and 2.5 become
// "||[[1.00||2.50||]]".
std::string record(std::initializer_list<float> values) {
    std::string result = "||[[";
    for (const float value : values) result += text::number(value, "F2") + "||";
    return result + "]]";
}

}  // namespace

Handle<CrashLogger> CrashLogger::Instance() {
    // The return below relies on onCreate having filled _instance by the time add() is done.
    if (!_instance) {
        const Handle<SceneObject> holder = scene::create("CrashLogger_Instance");
        holder->keepAcrossScenes();
        holder->add<CrashLogger>();
    }
    return _instance;
}

void CrashLogger::onCreate() {
    // A second instance only logs this and stays unregistered; the first keeps serving all static
    // calls.
    if (_instance) return log::info("CrashLogger: Multiple Instances");
    _instance = this;
}

void CrashLogger::registerCrash(int mode, Vec3 worldPosition, Vec3 forward, float magnitude) {
    CrashLogger& logger = *Instance();
    // A weak hit returns before the time is stored, so it does not start a cooldown: a hit of 15
    // leaves a hit of 30 right after it free to be reported.
    if (time::now() < logger.lastCrashTime + logger.crashCooldown || magnitude < logger.minCrashMagnitude)
        return;
    logger.lastCrashTime = time::now();

    const std::string category = "PlayerCrashed" + std::to_string(mode);
    const Vec3 at = worldPosition;
    const std::string values = record({at.x, at.y, at.z, forward.x, forward.y, forward.z, magnitude});
    if (logger.useDebugLogging) log::info("|{}Mag: {}  {}", category, text::number(magnitude), values);
    analytics::event(category, values);
    if (logger.useDebugBoxes) debugPosition(at, forward, magnitude, kGreenBox);
}

void CrashLogger::registerRestore(int mode, Vec3 worldPosition, Vec3 forward, Vec3 up, bool isCar) {
    CrashLogger& logger = *Instance();
    if (time::now() < logger.lastRestoreTime + logger.restoreCooldown) return;
    logger.lastRestoreTime = time::now();

    // A vehicle exactly on its side has an up.y of 0 and counts as flipped. A bike in mode 1 would
    // then be filed under "BikeRestoredFlipped1".
    const bool upright = up.y > 0;
    const std::string category =
        fmt::format("{}{}{}", isCar ? "Car" : "Bike", upright ? "RestoredNormal" : "RestoredFlipped", mode);
    const Vec3 at = worldPosition;
    const std::string values = record({at.x, at.y, at.z, forward.x, forward.y, forward.z, up.x, up.y, up.z});
    if (logger.useDebugLogging) log::info("|{}{}", category, values);
    analytics::event(category, values);
    // The direction drawn is the vehicle's up, with a fixed length of 1, so the box stands on the
    // spot and shows how the vehicle lay.
    if (logger.useDebugBoxes) debugPosition(at, up, 1, upright ? kPinkBox : kBlueBox);
}

// The box has no collider, and reaches from a metre past the spot back along the direction.
void CrashLogger::debugPosition(Vec3 worldPosition, Vec3 forward, float magnitude, int inType) {
    const Handle<SceneObject> box = Instance()->object().addChild("Cube");
    box->add<MeshRenderer>([inType](MeshRenderer& renderer) {
        renderer.sharedMesh = Mesh::cube();
        renderer.sharedMaterial =
            inType == kBlueBox ? blueMaterial() : (inType == kGreenBox ? greenMaterial() : pinkMaterial());
    });
    box->setPose(worldPosition, lookRotation(forward));
    box->setLocalScale({kBoxThickness, kBoxThickness, magnitude});
    // The cube is centred on its pose, hence the half length. A magnitude of 20 moves it by -9, so
    // it spans from -19 to +1 along the direction.
    box->translateLocal(kForward * (1 - magnitude / 2));
}

Ref<Material> CrashLogger::pinkMaterial() {
    // Made on the first call and then shared by all boxes of this colour.
    static const Ref<Material> pink = Material::make("Diffuse", {0.8f, 0.2f, 0.4f});
    return pink;
}

Ref<Material> CrashLogger::blueMaterial() {
    static const Ref<Material> blue = Material::make("Diffuse", {0.4f, 0.2f, 0.8f});
    return blue;
}

Ref<Material> CrashLogger::greenMaterial() {
    static const Ref<Material> green = Material::make("Diffuse", {0.42f, 0.8f, 0.42f});
    return green;
}

}  // namespace adeda

// What a section writes into the scene: its mesh, its side walls and its lights.
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tools/roadbuilder/mc_road.h"
#include "tools/roadbuilder/normal_solver.h"

namespace adeda::MeshCore {
namespace {

// In degrees, and for the road mesh alone; the side walls use the mesh's own recalculateNormals.
constexpr float kSmoothingAngle = 60;
constexpr double kStampEpoch = 8 * 3600;  // mesh names count seconds from 08:00 on the first day of 1970

Ref<Mesh> meshOf(QuadBuffers quads, std::string name) {
    Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->name = std::move(name);
    mesh->setVertices(std::move(quads.vertices));
    mesh->setUvs(std::move(quads.uvs));
    mesh->setTriangles({quads.triangles.begin(), quads.triangles.end()});
    return mesh;
}

}  // namespace

// Makes a new mesh at each rebuild but hands it the old one's name, so a section's mesh is stamped
// once, while the side walls get a fresh stamp each time. The walls come last because they borrow
// the material of the renderer added here.
void MCRoad::updateMesh(bool /*doUVs*/) {
    if (!mayUpdate()) return;
    const std::string stamp = fmt::format("{:.15g}", application::wallClock() - kStampEpoch);
    lastMesh = meshOf(roadQuads(), lastMesh ? lastMesh->name : "road_" + stamp);
    NormalSolver::RecalculateNormals(*lastMesh, kSmoothingAngle);
    object().getOrAdd<MeshCollider>()->setMesh(lastMesh);
    object().getOrAdd<MeshRenderer>()->sharedMesh = lastMesh;

    // One quad for each line between two neighbouring samples: 5 samples and 6 lines give 4 * 6 =
    // 24 faces and 48 triangles. The max keeps a section without samples at 0 instead of a
    // negative count.
    lastNumFaces = std::max(sampleCount() - 1, 0) * lineCount();
    lastNumTris = 2 * lastNumFaces;
    lastNumVerts = lastMesh->vertexCount();
    if (doLightmap) updateLightmap();
    updateSideWalls(stamp);
}

void MCRoad::updateLightmap() {
    if (!DISABLE_UPDATES && lastMesh) awaitingLightmap = true;
}

void MCRoad::updateSideWalls(const std::string& stamp) {
    if (!useSideColliderLeft && !useSideColliderRight) {
        // The walls may be set to use the road's own object. Destroying that would take the
        // section with it, and below it must not become its own parent.
        if (triggerObject.get() != &object()) destroyNow(triggerObject);
        return;
    }
    const Ref<Mesh> walls = meshOf(sideWallQuads(), "trig_ " + stamp);
    walls->recalculateNormals();
    if (!triggerObject) triggerObject = scene::create("road_trigger");

    const Handle<MeshCollider> collider = triggerObject->getOrAdd<MeshCollider>();
    collider->setMesh(walls);
    collider->setTrigger(sideColliederTrigger);
    triggerObject->setLayer(sideColliderLayer);
    triggerObject->setTag(sideColliderTag);
    triggerObject->setLocalScale(sideColliderScale);
    const Handle<MeshRenderer> renderer = triggerObject->getOrAdd<MeshRenderer>();
    renderer->sharedMesh = walls;
    renderer->sharedMaterial = get<MeshRenderer>()->sharedMaterial;
    renderer->setEnabled(renderSideCollider);

    if (triggerObject.get() != &object()) triggerObject->setParent(object());
    triggerObject->setPose(object().position(), object().rotation());
}

void MCRoad::updateLights() {
    std::vector<int> litSamples;
    for (int sample = 0; sample < sampleCount() && (hasLightsLeft || hasLightsRight); ++sample)
        if (isChosen(sample, lightsSpacing, lightsOffset)) litSamples.push_back(sample);

    // The two flags add up to 0, 1 or 2, so 5 lit samples with both sides on need 10 lights.
    const int count = int(litSamples.size()) * (hasLightsLeft + hasLightsRight);
    const bool isOneMissing = std::ranges::any_of(myLights, [](Handle<SceneObject> light) { return !light; });
    // While the count holds and no light has been deleted, the lights are kept and only moved.
    // lastNumLights starts at -1 and is not among the stored fields, so the first call on a loaded
    // section remakes them, even for a count of 0.
    if (count != lastNumLights || isOneMissing) remakeLights(count);
    lastNumLights = count;

    currentLight = 0;
    for (const int sample : litSamples) {
        // Lights are used up in list order, left before right at each sample. placeLight reads
        // currentLight, so it moves on only after the call.
        for (const bool left : {true, false}) {
            if (!(left ? hasLightsLeft : hasLightsRight)) continue;
            placeLight(sample, left);
            ++currentLight;
        }
    }
}

void MCRoad::remakeLights(int count) {
    for (const Handle<SceneObject> light : myLights) destroyNow(light);
    myLights.clear();
    while (int(myLights.size()) < count) {
        const Handle<SceneObject> light = prototypeLight ? instantiate(prototypeLight) : scene::create("");
        light->setName("roadLight_" + (prototypeLight ? prototypeLight->name() : "blank"));
        light->setActive(true);
        light->setParent(object());
        myLights.push_back(light);
    }
}

void MCRoad::placeLight(int sample, bool left) {
    if (currentLight >= myLights.size() || !myLights[currentLight])
        return log::error("MCRoad: {} has no light to place", name());
    SceneObject& light = *myLights[currentLight];
    const Vec3 point = bandPoint(kLight, 0, sample, left);
    light.setLocalPosition(point);
    // Vertical lights look along a fixed axis, opposite for the two sides; the others turn from
    // their own point towards the base of the sample's frame.
    light.setRotation(
        lookRotation(lightsVertical ? (left ? kRight : -kRight) : frameAt(sample).base - point));
    // Clears the angle about x and keeps the other two.
    if (lightsVertical) light.setLocalEulerAngles(light.localEulerAngles() * Vec3{0, 1, 1});
}

}  // namespace adeda::MeshCore

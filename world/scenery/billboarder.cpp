/*
 * Turns nearby billboards to the camera. Each one joins a static list on its first frame, and the
 * manager walks that list every frame; nothing turns until currentCamera is set.
 */
#include "world/scenery/billboarder.h"

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kPlayScale = 0.8f;
constexpr float kTurningReach = 100;  // m along each axis

}  // namespace

ADEDA_COMPONENT(Billboarder);
ADEDA_COMPONENT(BillboardManager);

void Billboarder::onFirstFrame() {
    if (!holds(billboarderList, Handle<Billboarder>(this))) billboarderList.emplace_back(this);
    // Multiplies the authored scale, so it must run just once per object: 2 becomes 1.6, and a
    // second pass would give 1.28.
    object().setLocalScale(object().localScale() * kPlayScale);
}

void Billboarder::StaticUpdate() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!player || !GameManager::playerInGame() || !currentCamera) return;
    const Vec3 centre = player->body ? player->body->position() : player->object().position();
    for (const Handle<Billboarder>& billboard : billboarderList) {
        if (!billboard) continue;
        const Vec3 apart = glm::abs(billboard->object().position() - centre);
        // A square, not a circle, and height is ignored: a billboard 90 m off on both axes still
        // turns, though it is 127 m away.
        if (apart.x < kTurningReach && apart.z < kTurningReach) billboard->tick(currentCamera->object());
    }
}

void Billboarder::tick(const SceneObject& inTransform) {
    object().lookAt(inTransform.position());
}

void BillboardManager::onFrame() {
    Billboarder::StaticUpdate();
}

}  // namespace adeda

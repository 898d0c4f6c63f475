/*
 * Gives pooled weapons their first reset and shared lookups for the player's nearness and a
 * collider's vehicle.
 */
#include "vehicles/weapons/weapon.h"

#include "engine/physics/collider.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object.h"

namespace adeda {

ADEDA_COMPONENT(Weapon);

void Weapon::startUp() {
    // resetPoolable() is virtual, so a derived weapon's own reset runs here.
    if (!initialised) resetPoolable();
}

bool Weapon::isNearPlayer() const {
    return CObject::s_isNearPlayer(object());
}

Handle<Motorcycle_Controller> Weapon::vehicleOf(const Collider& collider) {
    const Handle<SceneObject> parent = collider.object().parent();
    return parent ? parent->get<Motorcycle_Controller>() : nullptr;
}

}  // namespace adeda

/*
 * Acts as a one-shot trigger: the player's touch counts a hit in the shared mine field, shows the
 * hidden mesh and makes puffs. resetPoolable() hides the mine and arms it again for its next use.
 */
#include "world/set_pieces/mine.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "vehicles/effects/puff.h"
#include "world/set_pieces/mine_field.h"

namespace adeda {

ADEDA_COMPONENT(Mine);

void Mine::resetPoolable() {
    asploded = false;
    if (const auto trigger = get<Collider>()) trigger->setEnabled(true);
    if (const auto renderer = get<Renderer>()) renderer->setEnabled(false);
    Poolable::resetPoolable();
}

void Mine::onTriggerEnter(Collider& other) {
    if (asploded || !MineField::self || !MineField::isPlayer(other)) return;
    // Set before anything else, since a vehicle has several colliders and each may enter in turn;
    // only the first one counts.
    asploded = true;
    MineField::self->playerHit();
    if (const auto renderer = get<Renderer>()) renderer->setEnabled(true);
    Puff::makeManyPuffs(object().position() + kUp, false);
}

}  // namespace adeda

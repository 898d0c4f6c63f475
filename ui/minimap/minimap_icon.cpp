/*
 * Creates one marker at the object's position once the map exists and the game ticks, then sets
 * how it looks; later moves of the object are not passed on.
 */
#include "ui/minimap/minimap_icon.h"

#include "core/state_manager.h"
#include "engine/base/log.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

ADEDA_COMPONENT(MinimapIcon);

void MinimapIcon::onLateFrame() {
    const Handle<MinimapManager> map = MinimapManager::Instance;
    if (registered || !map || !StateManager::shouldThingsTick()) return;
    // Set before the attempt, so a failed one is not repeated; the setters ignore its id of -1.
    registered = true;

    constexpr auto kType = MinimapManager::MarkerType::ng_tex_4star_fourstar;
    myID = map->CreateMarker(kType, object().position());
    log::info("Created marker with id {} {}", myID, name());
    map->SetMarkerAlwaysVisible(kType, myID, true);
    map->SetMarkerRotateAway(kType, myID, true);
    map->SetMarkerSprite(kType, myID, MinimapManager::MarkerSprites::ng_tex_4star_fourstar);
    map->SetMarkerState(kType, MinimapManager::MarkerStates::Visible, myID);
}

}  // namespace adeda

#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

/// A mission's end point. It stays upright whatever its parent does, and carries its minimap marker along.
class TriggerUp : public Component, public TriggerListener {
public:
    int myMarkerId = -1;
    MinimapManager::MarkerType myMarkerType = MinimapManager::MarkerType::Collectable;

    void onFirstFrame() override { myMarkerId = -1; }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Label;

/// Beside the ClickyUnlocky of a race button: shows the race's title, and a lock while it is locked.
class RaceButtonDetails : public Component {
public:
    Handle<Label> title;
    Handle<SceneObject> lockOverlay;

    void onEnable() override { stale_ = true; }
    void onLateFrame() override;
    void storedFields(Fields& f) override { f(title, lockOverlay); }

private:
    bool stale_ = true;
};

}  // namespace adeda

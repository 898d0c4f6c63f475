#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class RaceSelector;

/// Shows the scenery set of a race, and holds the optional scenery that low quality does without.
class RaceSelectorManager : public Component {
public:
    static inline Handle<RaceSelectorManager> self;

    std::vector<Handle<RaceSelector>> selectors;
    Handle<SceneObject> dynStuff;

    /// `inVal` is a race number.
    void enableFor(int inVal, bool forceAll);
    void UpdateStatList(Handle<RaceSelector> inSelector);
    void hideDynStuff();
    void showDynStuff();

    void storedFields(Fields& f) override { f(selectors, dynStuff); }
    void onFirstFrame() override;
};

}  // namespace adeda

#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// On scenery that is shown for some of the eight scenery sets only.
class RaceSelector : public Component {
public:
    bool lev0 = true;
    bool lev1 = true;
    bool lev2 = true;
    bool lev3 = true;
    bool lev4 = true;
    bool lev5 = true;
    bool lev6 = true;
    bool lev7 = true;

    bool isInSet(int set) const;
    void keepOnlySet(int set);

    void storedFields(Fields& f) override { f(lev0, lev1, lev2, lev3, lev4, lev5, lev6, lev7); }
    void onDisable() override;
};

}  // namespace adeda

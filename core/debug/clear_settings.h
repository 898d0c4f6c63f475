#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// On request, wipes everything stored and closes the game.
class ClearSettings : public Component {
public:
    static inline bool forceClear = false;
    static inline bool inScreenieMode = false;  ///< for screenshots: no race widgets or flares

    /// Shows the console on a black screen and deletes every preference.
    static void wipe();
    /// True once wiped: nothing may be stored on the way out.
    static bool wasWiped() { return wiped_; }

    void onFrame() override;

private:
    static inline bool wiped_ = false;
};

}  // namespace adeda

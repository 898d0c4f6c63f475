#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Opens and closes the quit dialog, on the back key or on request.
class Backscreen_Manager : public Component {
public:
    static inline Handle<Backscreen_Manager> Instance;

    bool windowState() const { return _windowState; }
    void setWindowState(bool open) { _windowState = open; }
    void openWindow();
    void closeWindow();
    /// Tells the analytics service what the player did here.
    static void report(const char* action);

    void onCreate() override;
    void onFrame() override;

private:
    bool _windowState = false;
};

}  // namespace adeda

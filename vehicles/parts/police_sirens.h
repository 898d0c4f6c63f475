#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class AudioSource;
class LensFlare;

struct SirenTiming {
    bool enabled = false;
    float timer = 0;  ///< s until the light toggles
};

/// The light bar and siren, on a child of a police vehicle.
class policeSirens : public Component {
public:
    /// Those of the player's vehicle.
    static inline Handle<policeSirens> Instance;

    int vehicleID = 0;  ///< the blinking pattern, 1..6
    float brightness = 0.5f;
    bool startEnabled = false;
    std::vector<Handle<LensFlare>> Sirens;
    Handle<AudioSource> sirenAudio;

    bool moop_enabled = true;  ///< lights and siren are on
    std::vector<SirenTiming> SirenTimer;

    void ToggleSirens();
    static void enableIfNotEnabledLol();
    bool checkIfAI() const;
    void SirenCounterReset(bool init);
    void setLightState(bool state);

    void storedFields(Fields& f) override { f(vehicleID, brightness, startEnabled, Sirens, sirenAudio); }
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

private:
    Routine soundAfterDelay();
};

}  // namespace adeda

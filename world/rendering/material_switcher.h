#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace adeda {

class Material;

/// Gives the renderer on its object a plainer material for cameras with a MaterialSwitcher.
class MaterialSwitch : public Component {
public:
    Ref<Material> lowMaterial;

    void goLow();
    void goHigh();

    void storedFields(Fields& f) override { f(lowMaterial); }
    void onCreate() override;

private:
    void wear(const Ref<Material>& material);

    Ref<Material> defaultMaterial;
};

/// On a camera: every MaterialSwitch wears its low material while this camera, and no other, renders.
class MaterialSwitcher : public Component, public CameraListener {
public:
    static inline std::vector<Handle<MaterialSwitch>> switchList;
    static inline Handle<MaterialSwitcher> self;
    bool switcherEnabled = false;

    static void AddSwitch(Handle<MaterialSwitch> inSwitch);

    void storedFields(Fields& f) override { f(switcherEnabled); }
    void onFirstFrame() override;
    void onBeforeRender(Camera&) override;
    void onAfterRender(Camera&) override;

private:
    void switchAll(void (MaterialSwitch::*go)()) const;
};

}  // namespace adeda

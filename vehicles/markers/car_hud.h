#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "races/competitor/competitor.h"

namespace adeda {

class Mesh;
class MeshRenderer;

/// Floats over an opponent near the player and shows its place in the race.
class CarHud : public Component {
public:
    Handle<Motorcycle_Controller> myController;
    Handle<SceneObject> targObject;  ///< the point that it follows
    std::vector<Handle<Renderer>> weaponIcons;
    Handle<MeshRenderer> speedMeter;
    Handle<MeshRenderer> posMeter;
    Handle<MeshRenderer> nosMeter;
    std::vector<Ref<Mesh>> largePosBars;  ///< by place
    float lerpSpeed = 2;                  ///< per second

    void hideWeaponIcons();
    void showWeaponIcon(Competitor::WeaponType, Handle<Competitor>) {}

    void storedFields(Fields& f) override {
        f(weaponIcons, speedMeter, posMeter, nosMeter, largePosBars, lerpSpeed);
    }
    void onFrame() override;

private:
    bool shouldShow() const;
    void follow();
};

}  // namespace adeda

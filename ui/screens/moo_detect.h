#pragma once

#include <string>
#include <vector>

#include "ui/menus/moo_menu.h"

namespace adeda {

class Material;
class Slider;
class Widget;

/// "moo_detect": times 90 frames of the live city and picks a quality level, unless one is stored already.
/// "btn_yes" leads to the garage and "btn_no" to the settings. Every pop-down destroys all children but the
/// last, which holds the content.
class Moo_Detect : public MooMenu {
public:
    static constexpr int kHigh = 0;
    static constexpr int kMedium = 1;
    static constexpr int kLow = 2;
    /// The stored level: kept across starts once chosen or measured.
    static constexpr const char* kQualityKey = "quality";
    static constexpr int kNoQuality = -1;

    /// Materials that get a cheaper shader at low quality. Shaders go by name.
    struct BremSwitch {
        Ref<Material> sourceMaterial;
        std::vector<Ref<Material>> additionalMaterials;
        std::string goodShader;
        std::string shitShader;
        int renderQ = 2000;

        void storedFields(Fields& f) {
            f(sourceMaterial, additionalMaterials, goodShader, shitShader, renderQ);
        }
    };

    static inline Handle<Moo_Detect> self;
    static inline bool isActive = false;
    static inline int qualityLevel = kHigh;

    std::vector<BremSwitch> materialSwitches;
    Handle<Slider> mySlider;              ///< the measurement's progress
    Handle<SceneObject> detectingObject;  ///< shown while measuring
    Handle<SceneObject> detectedObject;   ///< shown afterwards: the result and both buttons
    Handle<SceneObject> detectedHi, detectedMed, detectedLow;  ///< one of them is shown
    Handle<Widget> backgroundScrollyBit;                       ///< fades afterwards, revealing the city
    float bgAlpha = 2;
    float bgAlphaSpeed = 0.2f;  ///< per second

    bool doneMeasure = false;
    int framesCounted = 0;
    float allDeltas = 0;  ///< unscaled seconds

    static void show();
    /// `overrideShitShader` keeps the good shaders at low quality.
    static void setQuality(int inVal, bool overrideShitShader);
    static void checkAndSetShadows(Handle<Component> b, bool shadowState);

    void storedFields(Fields& f) override {
        MooMenu::storedFields(f);
        f(materialSwitches, mySlider, detectingObject, detectedObject, detectedHi, detectedMed, detectedLow,
          backgroundScrollyBit, bgAlpha, bgAlphaSpeed);
    }
    void safeStart() override {}
    void buttonPressed(std::string_view inString) override;
    void safeUpdate() override;
    void didPopUp() override;
    void didPopDown(bool forced) override;
    void popUp() override;
    void popDown(bool forced) override;

private:
    void measureFrame();
    void showResult(int level);
    void fadeBackground();
    void destroySubs();

    double timeIPoppedUpAt = 0;
    int keptQuality = kNoQuality;  ///< the stored level, applied instead of measuring
};

}  // namespace adeda

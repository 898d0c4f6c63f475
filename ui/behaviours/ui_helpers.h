// Small components for the layout and upkeep of UI objects.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

class Widget;

/// Moves the bottom anchor of its widget down by the height of the ad banner.
class DisplayGoogleBannerSelfPos : public Component {
public:
    float ScrHeight = 0;  ///< in density-independent pixels
    float ScrDPI = 0;
    float DP = 1;  ///< pixels to one density-independent pixel
    int WantedAdHeight = 0;

    void onCreate() override;
    void onEnable() override;

private:
    Handle<Widget> SelfWidget;
};

/// Turns a click into messages to the manager object.
class Click_Handler : public Component, public ClickListener {
public:
    std::vector<std::string> onClickMessages;

    void storedFields(Fields& f) override { f(onClickMessages); }
    void onClick() override;
};

/// Removes the panel of its object, and itself, after half a second.
class DestroyPanel : public Component {
public:
    void onPhysicsStep() override;

private:
    int fc = 0;
};

/// Makes a widget that only marks a place invisible.
class UIProp : public Component {
public:
    void onFirstFrame() override;
};

/// Retired: complains when a screen still carries it.
class IntroClick : public Component {
public:
    void onFirstFrame() override;
};

/// Marks the object under which message pop-ups belong.
class MessagePopupManager : public Component {};

}  // namespace adeda

// The HUD keeps the middle of the screen for the road: the map and the standings are top left, the buttons
// and the speed top right, messages under the top edge, and the driving controls in the bottom corners.
#pragma once

#include "content/screens/style.h"
#include "ui/hud/mobile_hud_handler.h"

namespace adeda {
class Instructor;
}

namespace adeda::content {

// The panels that the game manager stacks.

/// `manager` is the object that carries the Screen_Manager.
Node addHud(Node root, Handle<SceneObject> manager);
Node addStuntLabels(Node root);
Node addComboBanner(Node root);

// The parts of the HUD.

void addDrivingControls(Node hud, Instructor& instructor);
void addTopButtons(Node hud);
void addSpeedometer(Node hud);
void addMinimap(Node root, Node hud);
void addOverlays(Node hud);
void addTicker(Node hud, Instructor& instructor);
void addRaceWidgets(Node hud, Instructor& instructor);
void addTutorialHints(Node hud, Instructor& instructor);
void addMissionWidgets(Node hud);
Node addPauseItems(Node hud, Handle<SceneObject> manager);

/// Makes a button work that control.
Node controlling(mobileHUD_handler::hudButtons kind, Node button);

// Where the hints point.
inline const Place kBoostPlace = at(kBottomRight, {kMargin + 8, kMargin + 8}, 148);
inline const Place kBrakePlace = at(kBottomRight, {kMargin + 184, kMargin}, 124);

constexpr float kMinimapSize = 188;

}  // namespace adeda::content

#pragma once

#include "content/screens/style.h"

namespace adeda::content {

// The menus, as children of the menu manager.

void addLoadingScreen(Node menus);
void addDetectionScreen(Node menus);
void addGarageScreen(Node menus);
void addRaceSelectScreen(Node menus);
void addSettingsScreen(Node menus);
void addMessageBox(Node menus);
void addIntroScreen(Node menus);
void addResultCard(Node menus);

// The panels that the game manager stacks, as children of the UI root.

Node addLoadingPanel(Node root);
Node addAdvertWaitPanel(Node root);
Node addLevelEndDialog(Node root);
Node addBackScreen(Node root);

/// The testers' buttons and the frame-rate label. Only a debug build shows them.
void addDebugPanel(Node screen);

}  // namespace adeda::content

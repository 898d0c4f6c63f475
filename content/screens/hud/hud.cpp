#include "content/screens/hud/hud.h"

#include "missions/instructor.h"

namespace adeda::content {

Node addHud(Node root, Handle<SceneObject> manager) {
    const Node hud = root.panel("hud", depth::kHud).hidden();
    Instructor& instructor = *hud.add<Instructor>();
    addOverlays(hud);
    addMinimap(root, hud);
    addSpeedometer(hud);
    addRaceWidgets(hud, instructor);
    addMissionWidgets(hud);
    addDrivingControls(hud, instructor);
    addTicker(hud, instructor);
    addTutorialHints(hud, instructor);
    instructor.hideyStuff = {addPauseItems(hud, manager)};
    // Over the pause's shade, so that the pause button also resumes.
    addTopButtons(hud);
    return hud;
}

}  // namespace adeda::content

/*
 * Decides when the prompt near a mission giver is shown and animates its preview. updatePrompt
 * compares two conditions, the car inside the giver's area and the giver being visible, with those
 * of the last call, and calls redrawPrompt only on a change or a requested refresh. updatePreview
 * runs on each call while the giver is visible, because the scale follows the camera. Unless a
 * mission is being played, targetPerson must be set before updatePrompt gets past its early
 * return.
 */
#include "core/frame_ticker.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "missions/c_start_player.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "missions/mission_starter.h"
#include "ui/menus/switches.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

constexpr float kPreviewRange = 100;  // m
constexpr float kArrowGrowth = 4000;
constexpr float kSmallestArrow = 0.28f;

// Leaves lastInBox and lastFareVisible alone, so updatePrompt redraws nothing afterwards until one
// of them changes or refreshUIElements is called.
void MissionStarter::hidePrompt() {
    for (const Handle<SceneObject> part : {startObject, previewObject, cancelObject, arrowObject})
        setShown(part, false);
    setShown(dotObject, false);
}

void MissionStarter::updatePrompt(MissionHandler& mission) {
    // Taken before the early return: a refresh requested while interaction is disabled is used up,
    // not kept for later.
    const bool mustRedraw = std::exchange(miniRefresh, false);
    if (disableIngameInteraction) return;
    // During a mission both conditions are false and targetPerson is not read; the change from
    // true then hides the prompt through redrawPrompt.
    const bool giverVisible = !MissionManager::currentMission && targetPerson->publiclyVisible();
    const bool inBox = !MissionManager::currentMission && targetPerson->carInside;
    if (mustRedraw || inBox != lastInBox || giverVisible != lastFareVisible)
        redrawPrompt(mission, inBox, giverVisible);
    if (giverVisible) updatePreview();
    lastInBox = inBox;
    lastFareVisible = giverVisible;
}

void MissionStarter::redrawPrompt(MissionHandler& mission, bool inBox, bool giverVisible) {
    setShown(startObject, inBox);
    setShown(dotObject, giverVisible && !inBox);
    setShown(arrowObject, giverVisible && !inBox);
    if (inBox) {
        return setText(infoLabel,
                       "Completed: " + TT::blue(mission.numStars()) + "/" + TT::blue(countOf(mission.stars)));
    }
    setShown(previewObject, giverVisible);
    if (!giverVisible) return;
    setText(infoLabel, "Pull over to begin!");
    mission.getMarkerSprite();
    // The HUD has four star pairs, so mission.stars may hold at most four entries.
    for (int star = 0; star < countOf(mission.stars); ++star) {
        setShown(sub_star_on[star], mission.stars[star]);
        setShown(sub_star_off[star], !mission.stars[star]);
    }
}

void MissionStarter::updatePreview() {
    const Handle<Camera> camera = CamEffects::currentCamera();
    if (!camera) return;
    const Vec3 eye = camera->object().position() + camera->object().forward() * 0.1f;
    const float range = distance(eye, targetPerson->object().position());
    const float farness = clamp01(superPosition.evaluate(clamp01(range / kPreviewRange)));
    // The cube keeps the preview near full size for longer: a farness of 0.5 gives 0.125, a scale
    // of 0.875. Beyond 100 m the curve's input stays at 1.
    const float shrink = farness * farness * farness;
    if (previewObject) previewObject->setLocalScale(kOne * (1 - shrink));
    FrameTicker::uiAnimated();

    const Handle<FollowTarget> dot = dotObject ? dotObject->get<FollowTarget>() : nullptr;
    if (!dot || !arrowObject) return;
    dot->target = targetPerson->object();
    dot->hideOffScreen = true;
    setShown(arrowObject, dotObject->isVisible());
    const Vec3 at = dot->object().position();
    // Turns the arrow from the dot towards the origin: a dot at (0, -2) gives 90 degrees.
    arrowObject->setEulerAngles({0, 0, std::atan2(-at.y, -at.x) * kRadToDeg});
    // Full size is reached at a shrink of 0.00025, a farness of about 0.063, so the arrow is small
    // only when the giver is very close.
    arrowObject->setLocalScale(kOne * clamp(shrink * kArrowGrowth, kSmallestArrow, 1));
}

}  // namespace adeda

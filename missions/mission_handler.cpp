/*
 * Carries one mission from its set-up in the scene to its stars. The first frame finds the named
 * child objects and hides most of them; a later frame registers the mission once the manager and
 * the minimap exist. begin saves the held stars, clears the run's flags and starts the clock. The
 * finish trigger reports to MissionManager, and end merges the stars earned with those held and
 * stores the result. The marker methods put the giver or the finish on the minimap and share
 * lastMarkerId.
 */
#include "missions/mission_handler.h"

#include "core/state_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "missions/c_start_player.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "missions/mission_starter.h"
#include "missions/mission_target.h"
#include "ui/menus/switches.h"
#include "vehicles/motorcycle_controller.h"
#include "world/trigger_up.h"

namespace adeda {

ADEDA_COMPONENT(MissionHandler);

const std::string MissionHandler::otherTeamName = TT::red("Police");
const std::string MissionHandler::playerTeamName = TT::realBlue("Smugglers");

namespace {

constexpr auto kMarkerType = MinimapManager::MarkerType::ng_tex_4star_fourstar;
constexpr Color kFlagTint{0.88f, 0.88f, 0.88f};

/// While a mission runs, the givers' props are neither seen nor in the way.
void showGiverProps(bool shown) {
    // Inactive givers are included so that they do not miss a change. A hidden prop's collider
    // becomes a trigger, which reports contacts but no longer blocks.
    for (const Handle<CStartPlayer> giver : scene::findComponents<CStartPlayer>(Inactive::Include)) {
        for (const Handle<SceneObject> child : giver->object().children()) {
            if (text::lower(child->name()) != "visualbit") continue;
            if (const Handle<Renderer> renderer = child->get<Renderer>()) renderer->setEnabled(shown);
            if (const Handle<Collider> collider = child->get<Collider>()) collider->setTrigger(!shown);
        }
    }
}

}  // namespace

void MissionHandler::onFirstFrame() {
    findParts();
    if (person) person->myMission = this;
    hideParts();
}

void MissionHandler::onLateFrame() {
    if (registered || !StateManager::shouldThingsTick() || !MissionManager::self || !MinimapManager::Instance)
        return;
    registered = true;
    MissionManager::RegisterMission(this);
}

void MissionHandler::findParts() {
    for (const Handle<SceneObject> child : object().children()) {
        // The names are case-sensitive, and where several children match, the last one wins.
        const std::string& childName = child->name();
        if (childName == "sub_triggers") child->setActive(true);
        if (childName == "endpoint") endObject = child;
        if (childName == "startpoint") playerStartObject = child;
        if (text::contains(childName, "personpoint")) person = child->get<CStartPlayer>();
        if (text::contains(childName, "carperson")) carPerson = child;
    }
}

void MissionHandler::hideParts() {
    // The start object is the one part that is shown here, not hidden.
    setShown(playerStartObject, true);
    setShown(playerTarget, false);
    setShown(aiTarget, false);
    for (const Handle<SceneObject> part :
         {endObject, dummy_contra, dummy_dropoff_friendly, dummy_dropoff_other, carPerson}) {
        setShown(part, false);
    }
}

void MissionHandler::setCurrentState(MissionState state) {
    _currentState = state;
    lastStateChangeTime = time::now();
}

void MissionHandler::refreshStart() {
    _startTime = time::now();
}

// With 100 seconds allotted and 103.5 gone, left is -3.5, so notifyTimeRanOut is called, as it is
// on each later call in this run, and the result is held at 0. The result is also kept for
// preFinishTime.
float MissionHandler::getTimeLeft() {
    const float left = allotedTime - static_cast<float>(time::now() - _startTime);
    if (left < 0) notifyTimeRanOut();
    _preFinishTime = std::max(left, 0.0f);
    return _preFinishTime;
}

void MissionHandler::begin() {
    // Called for its side effect: it loads the stars, which the next line copies.
    getMarkerSprite();
    starStartStates = stars;
    starEndStates = {};
    numStarsStartState = numStars();
    carArrivedLate = carGotFlipped = othersFinishedFirst = carEnteredFinish = false;
    refreshStart();
    seatPassenger();
    showGiverProps(false);
    // A delivery has its own opening line from the package; only a chase has quarries to catch.
    if (chaseMode)
        Instructor::flashAlone("Catch the " + TT::blue(others.size() == 1 ? "Target" : "Targets") + "!");
}

void MissionHandler::seatPassenger() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    // Only a convertible with a first seat shows the passenger; otherwise the figure is hidden.
    const Handle<SceneObject> seat =
        player && player->isConvertible ? elementOrEmpty(player->seats, 0) : nullptr;
    if (carPerson && seat) {
        carPerson->setParent(seat);
        carPerson->setLocalPose(kZero, kNoRotation);
    }
    setShown(carPerson, static_cast<bool>(seat));
}

void MissionHandler::end(bool wasCanceled) {
    hideParts();
    // Taken off the seat, or it would stay attached to the vehicle.
    if (carPerson) carPerson->setParent(nullptr);
    setCurrentState(MissionState::state_ended);
    showGiverProps(true);

    starEndStates =
        wasCanceled ? Stars{} : Stars{true, !carArrivedLate, !carGotFlipped, !othersFinishedFirst};
    // Stars are added and not lost: with the first two held, a run that was late but otherwise
    // perfect earns the first, third and fourth, which leaves all four. A cancelled run earns
    // none.
    std::ranges::transform(stars, starEndStates, stars.begin(), std::logical_or{});
    setCurrentCompletion(completionForStars(stars));
    _numStarsDirty = true;
    CollectyCoin::dirtyCache();
}

void MissionHandler::onTriggerEnter(Collider& other) {
    triggerEntered(other);
}

void MissionHandler::triggerEntered(Handle<Collider> coll) {
    if (coll && Motorcycle_Controller::getMCFromParent(coll->object())) finish();
}

void MissionHandler::finish() {
    // The order of the tests counts: while another mission or none is current the flag is not
    // touched, so driving through the finish early does not use it up. During this mission, only
    // the first contact ends the run, however many colliders a vehicle has.
    if (MissionManager::currentMission != this || std::exchange(carEnteredFinish, true)) return;
    MissionManager::MissionEnded(this, false);
}

void MissionHandler::repatriateSubs() {
    if (endObject) endObject->setParent(object());
}

void MissionHandler::addMarker() {
    if (MissionStarter::disableIngameInteraction || !MinimapManager::Instance || !person) return;
    createMarker(person->object().position(), getMarkerSprite());
    MinimapManager::Instance->SetMarkerRotateAwayOffScreen(kMarkerType, lastMarkerId, true);
}

void MissionHandler::addOtherMarker(bool /*justUpdate*/) {
    if (MissionStarter::disableIngameInteraction || !MinimapManager::Instance || !endObject) return;
    createMarker(endObject->position(), MinimapManager::MarkerSprites::icon_garage_flag_PSD);
    MinimapManager::Instance->SetMarkerColor(kMarkerType, lastMarkerId, kFlagTint);
}

void MissionHandler::createMarker(Vec3 position, MinimapManager::MarkerSprites sprite) {
    MinimapManager& map = *MinimapManager::Instance;
    // The callers go on to use lastMarkerId, so it must be set here, and each new marker replaces
    // the last as the one remembered. They have also checked Instance, which is dereferenced
    // above.
    lastMarkerId = map.CreateMarker(kMarkerType, position);
    map.SetMarkerAlwaysVisible(kMarkerType, lastMarkerId, true);
    map.SetMarkerSprite(kMarkerType, lastMarkerId, sprite);
    map.SetMarkerOffScreenSprite(kMarkerType, lastMarkerId, sprite);
    if (const Handle<TriggerUp> relay = endObject ? endObject->get<TriggerUp>() : nullptr) {
        relay->myMarkerId = lastMarkerId;
        relay->myMarkerType = kMarkerType;
    }
}

}  // namespace adeda

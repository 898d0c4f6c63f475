/*
 * Presents the game as a JSON tree whose values scripts read by dotted path, print, or compare.
 * The first part of a path picks a section from a table, and the rest is looked up inside the
 * value that section builds on demand. Most sections read the live game, but the race section
 * reads a record that observeFrame fills after each frame. Condition checks its section, operator
 * and number when it is built, then reads the value afresh at each test.
 */
#include "tools/playtest/state.h"

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/uikit/ui_query.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tools/playtest/session.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/moo_menu.h"
#include "ui/screens/moo_detect.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda::playtest {
namespace {

using Json = nlohmann::ordered_json;

// The number that the float reads as in print: 0.2, not 0.20000000298.
double tidy(float value) {
    return std::stod(fmt::format("{}", value));
}

Json topMenu() {
    if (!MooManager::self) return "";
    const auto& stack = MooManager::self->menuStack;
    // Searches from the top of the stack down, passing over menus that are gone or not up. The
    // name comes back in lower case, so a script must write it that way.
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](Handle<MooMenu> menu) {
        return menu && menu->state() == MooMenu::stateType::state_up;
    });
    return top == stack.rend() ? "" : text::lower((*top)->name());
}

// Null without a vehicle, which makes each path below it null as well. `upright` is the height of
// the vehicle's up direction: 1 when level, 0 on its side, -1 on its roof.
Json player() {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::playerCar();
    if (!vehicle) return nullptr;
    const SceneObject& object = vehicle->object();
    const Vec3 at = object.position();
    const Handle<Camera> camera = CamEffects::currentCamera();
    return {{"vehicle", VehicleManager::selectedVehicle()},
            {"isBike", vehicle->isBike},
            {"position", {tidy(at.x), tidy(at.y), tidy(at.z)}},
            {"yaw", tidy(object.eulerAngles().y)},
            {"speed", tidy(vehicle->getForwardSpeed())},
            {"upright", tidy(object.up().y)},
            {"grounded", vehicle->isGrounded()},
            {"fuel", tidy(vehicle->boostFuel())},
            {"boostLevel", vehicle->boostLevel},
            {"drifting", vehicle->drifting},
            {"cameraDistance", camera ? tidy(distance(camera->object().position(), at)) : 0}};
}

// The competitor's count is one behind the lap shown: 0 shows as 1. The clamp keeps the lap at
// MAX_LAPS when the count goes past the last one.
int lapOf(const Competitor& competitor) {
    return std::clamp(competitor.currentLap() + 1, 1, RaceManager::MAX_LAPS);
}

// A race's cars are removed with its result card, so what was last seen of them is kept.
struct RaceRecord {
    struct Car {
        int lap = 1;
        int waypoint = 0;
        int restores = 0;
        bool finished = false;
    };
    // Negative until a car of some race has been seen; race() is null for as long.
    int number = -1;
    int place = 0;
    std::array<Car, RaceManager::MAX_COMPETITORS> cars;
} lastSeen;

// `playing` is asked of the game now, while the rest comes from the record and so can still be
// read after the cars are gone. The lap and place at the top are those of slot 0.
Json race() {
    if (lastSeen.number < 0) return nullptr;
    Json cars = Json::array();
    for (const RaceRecord::Car& car : lastSeen.cars) {
        cars.push_back({{"lap", car.lap},
                        {"waypoint", car.waypoint},
                        {"restores", car.restores},
                        {"finished", car.finished}});
    }
    return {{"number", lastSeen.number},
            {"playing", RaceManager::midRace()},
            {"lap", lastSeen.cars[0].lap},
            {"place", lastSeen.place},
            {"cars", cars}};
}

Json teamOf(const std::vector<Handle<Motorcycle_Controller>>& vehicles) {
    Json team = Json::array();
    for (const Handle<Motorcycle_Controller> vehicle : vehicles) {
        // Vehicles that are gone are left out, so those behind them move up: `mission.ours.1` may
        // become `mission.ours.0`.
        if (!vehicle) continue;
        const Vec3 at = vehicle->object().position();
        team.push_back({{"position", {tidy(at.x), tidy(at.y), tidy(at.z)}},
                        {"speed", tidy(vehicle->getForwardSpeed())},
                        {"health", tidy(vehicle->carHealth)},
                        {"bearer", vehicle->isBearer()}});
    }
    return team;
}

// Tells of the last mission even after it is over; `running` says whether it is also the current
// one.
Json mission() {
    const Handle<MissionHandler> last = MissionManager::lastMission;
    if (!last) return nullptr;
    return {{"number", last->missionNumber},    {"running", last == MissionManager::currentMission},
            {"ourScore", last->playerScore},    {"theirScore", last->enemyScore},
            {"ours", teamOf(last->friendlies)}, {"theirs", teamOf(last->others)}};
}

Json preferences() {
    Json all = Json::object();
    for (const auto& [key, value] : prefs::all()) {
        Json& entry = all[key];
        std::visit([&entry](const auto& held) { entry = held; }, value);
        // A float stored as it is would widen to a double with stray digits, so it is written
        // again through tidy().
        if (const float* number = std::get_if<float>(&value)) entry = tidy(*number);
    }
    return all;
}

// Each is worked out only when a path asks for it, since `until` asks every frame.
const std::vector<std::pair<std::string, Json (*)()>> kSections{
    {"menu", topMenu},
    {"inGame", []() -> Json { return GameManager::playerInGame(); }},
    {"inGarage", []() -> Json { return GameManager::playerInGarage(); }},
    {"time", []() -> Json { return time::now(); }},
    {"timeScale", []() -> Json { return tidy(time::scale()); }},
    {"quality", []() -> Json { return Moo_Detect::qualityLevel; }},
    {"labels", []() -> Json { return uikit::visibleTexts(); }},
    {"player", player},
    {"race", race},
    {"mission", mission},
    {"objects", []() -> Json { return scene::objectCount(); }},
    {"errors", []() -> Json { return log::errorCount(); }},
    {"prefs", preferences},
    {"hash", []() -> Json { return fmt::format("{:016x}", physics::stateHash()); }},
};

// Gives the section's function without calling it, or null for an unknown name. `race.cars.0.lap`
// is looked up as `race`.
Json (*sectionOf(const std::string& path))() {
    const auto section =
        std::ranges::find(kSections, path.substr(0, path.find('.')), [](auto& s) { return s.first; });
    return section == kSections.end() ? nullptr : section->second;
}

// Takes one step of the path at a time: `cars.0.lap` goes to the key `cars`, then the element 0,
// then the key `lap`. A step that leads nowhere gives null, which passes down to the end, so a
// path that is too deep is null and not an error.
Json below(const Json& value, const std::string& path) {
    if (value.is_object() && value.contains(path)) return value[path];  // a preference's key may hold dots
    const std::size_t dot = path.find('.');
    const std::string step = path.substr(0, dot);
    const int index = text::parseInt(step).value_or(-1);
    Json next;
    if (value.is_object() && value.contains(step)) next = value[step];
    if (value.is_array() && isIndexOf(index, value)) next = value[index];
    return dot == std::string::npos ? next : below(next, path.substr(dot + 1));
}

Json valueAt(const std::string& path) {
    const auto section = sectionOf(path);
    if (!section) return nullptr;
    const std::size_t dot = path.find('.');
    return dot == std::string::npos ? section() : below(section(), path.substr(dot + 1));
}

std::string dumped(const Json& value) {
    // Without the replace handler, a text that is not valid UTF-8 would make dump() throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Texts are compared as they are, so the text "12" equals 12 in a script. Booleans accept 0 and 1
// beside true and false. Anything else is read as JSON, where 2 equals 2.0 and `null` matches a
// missing value; a word that is not JSON equals nothing.
bool equals(const Json& value, const std::string& wanted) {
    if (value.is_string()) return value == wanted;
    if (value.is_boolean() && (wanted == "0" || wanted == "1")) return value == (wanted == "1");
    return value == Json::parse(wanted, nullptr, false);
}

// Means part of a text, a key of an object, or, for an array, that some element has or equals the
// value. `labels has Play` therefore holds for a label "Play again". Plain numbers, booleans and
// null have nothing.
bool has(const Json& value, const std::string& wanted) {
    if (value.is_string()) return text::contains(value.get<std::string>(), wanted);
    if (value.is_object()) return value.contains(wanted);
    return value.is_array() && std::any_of(value.begin(), value.end(), [&](const Json& element) {
               return has(element, wanted) || equals(element, wanted);
           });
}

bool isOrdering(const std::string& operation) {
    return operation == "<" || operation == "<=" || operation == ">" || operation == ">=";
}

}  // namespace

void observeFrame() {
    const Handle<RaceHandler> running = RaceManager::lastRace;
    for (int slot = 0; running && slot < countOf(lastSeen.cars); ++slot) {
        const Handle<Motorcycle_Controller> car = elementOrEmpty(running->spawnedCars, slot);
        // A slot without a car keeps what was last seen there, which is how the results outlive
        // the cars.
        if (!car || !car->competitor) continue;
        const Competitor& competitor = *car->competitor;
        const bool finished = competitor.m_finishedRace;
        lastSeen.cars[slot] = {lapOf(competitor), finished ? competitor.finishedAtID : competitor.currentID,
                               competitor.restoreCount, finished};
        lastSeen.number = running->raceNumber;
        if (slot == 0) lastSeen.place = RaceManager::getPositionForCompetitor(0) + 1;
    }
}

std::string describeState() {
    Json state;
    for (const auto& [name, section] : kSections) state[name] = section();
    return dumped(state);
}

std::string describeValue(const std::string& path) {
    return dumped(valueAt(path));
}

Condition::Condition(std::string path, std::string operation, std::string value)
    : path_(std::move(path)), operation_(std::move(operation)), value_(std::move(value)) {
    // Only the section is checked here, since deeper parts come and go with the game:
    // `player.speed` is valid before there is a vehicle.
    if (!sectionOf(path_)) throw BadScript("the state has no " + path_);
    if (isOrdering(operation_)) {
        if (!text::parseFloat(value_)) throw BadScript(value_ + " is not a number");
    } else if (operation_ != "==" && operation_ != "!=" && operation_ != "has") {
        throw BadScript(operation_ + " is not a comparison");
    }
}

bool Condition::holds() const {
    const Json value = valueAt(path_);
    if (operation_ == "has") return has(value, value_);
    // A missing value equals no number, so `race.lap != 2` holds when there has been no race.
    if (!isOrdering(operation_)) return equals(value, value_) == (operation_ == "==");
    if (!value.is_number()) return false;
    const double difference = value.get<double>() - std::stod(value_);
    // Equal values satisfy just the operators that end in =. Otherwise the sign decides: 5 >= 3
    // leaves 2, which is not below 0, and >= does not start with <, so the two agree and it holds.
    return difference == 0 ? operation_.ends_with('=') : (difference < 0) == operation_.starts_with('<');
}

// Reads the value again, so it tells what holds() saw only if no frame has run in between.
std::string Condition::whyNot() const {
    return path_ + " is " + describeValue(path_);
}

}  // namespace adeda::playtest

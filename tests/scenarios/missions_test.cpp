// The city's missions played from their intro to the result card, with the bot at the wheel.
#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbons.h"
#include "engine/scene/scene.h"
#include "engine/uikit/ui_query.h"
#include "missions/c_start_player.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "missions/mission_starter.h"
#include "missions/mission_target.h"
#include "races/navigation/player_gps_handler.h"
#include "tests/support/physics_scenes.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/session.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "world/traffic/c_vehicle.h"

namespace adeda {
namespace {

using State = MissionHandler::MissionState;
using Vehicle = Handle<Motorcycle_Controller>;

// The city's missions by number, and the vehicles that ride them.
constexpr int kDiamondDash = 0;
constexpr int kOneThatGotAway = 1;
constexpr int kSpecialDelivery = 2;
constexpr int kAirFreight = 3;
constexpr int kFirstCar = 0;
constexpr int kSportBike = 1;
constexpr int kCityMissions = 4;
constexpr int kPackagesInTheCity = 100;

// Cast to int because it indexes Markers. Givers and team vehicles share this one list, so a count
// of it covers both.
constexpr int kVehicleMarkers = static_cast<int>(MinimapManager::MarkerType::ng_tex_4star_fourstar);

bool hasText(std::string_view text) {
    return holds(uikit::visibleTexts(), std::string(text));
}

/// Computer-driven vehicles of either team that are still in the city.
int teamVehicles() {
    int count = 0;
    // Vehicles that are switched off are searched too, so a count of zero means that the teams are
    // gone and not merely hidden.
    for (const Vehicle vehicle : scene::findComponents<Motorcycle_Controller>(Inactive::Include))
        count += vehicle->isAI && vehicle->isInTeam;
    return count;
}

int markersOfMissionsAndTeams() {
    return countOf(MinimapManager::Instance->Markers[kVehicleMarkers].Data);
}

// Height is dropped before measuring, so a slope or a bridge between the two points adds nothing.
float flatDistance(Vec3 a, Vec3 b) {
    return length(flattened(a - b));
}

/// From the point to the nearest leg of the route, across the map.
float offRoute(Vec3 point, const std::vector<Vec3>& route) {
    // Starting from the first corner gives a route of a single corner an answer too. The route
    // must not be empty.
    float nearest = flatDistance(point, route.front());
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        const Vec3 from = flattened(route[leg - 1]), to = flattened(route[leg]);
        // The share of the leg at which the point lies abreast, clamped to its ends. For a leg
        // from (0, 0) to (10, 0), the point (4, 3) gives 40 / 100 = 0.4 and is 3 off; (14, 3)
        // gives 1.4, clamped to 1, and is 5 from the leg's end. The small floor keeps two equal
        // corners from dividing by zero.
        const float along =
            clamp01(dot(flattened(point) - from, to - from) / std::max(lengthSquared(to - from), 1e-6f));
        nearest = std::min(nearest, length(flattened(point) - lerp(from, to, along)));
    }
    return nearest;
}

// Owns one game session per test. A test calls boot() to reach free play, then start() to open a
// mission's briefing, then either playToTheEnd() or its own script.
class Missions : public testing::Test {
protected:
    // An error logged at any time up to here fails the test, even if its own expectations passed.
    // The body runs before the session member is destroyed, so errors from the session's shutdown
    // are not counted.
    ~Missions() override { EXPECT_EQ(log::errorCount(), 0); }

    void boot(int vehicle) {
        session.play(fmt::format(R"(
            pref cached_vehicle_id {}
            tap btn_yes
            tap btn_gotoRaces
            tap btn_notutorial
            tap btn_freeplay
            wait 2
        )",
                                 vehicle));
    }

    /// Stops the player's vehicle there, on the handbrake, facing the mission's giver.
    void pullUp(const MissionHandler& mission, Vec3 from) {
        // The yaw is taken from the flat direction with x first, so 0 faces +z: a giver 5 m off
        // along +x gives atan2(5, 0), or 90 degrees.
        const Vec3 way = mission.person->object().position() - from;
        // The key is still down when this returns. A test that wants to move the vehicle
        // afterwards has to send "key up Space" itself.
        session.play("key down Space");
        session.place(from + kUp * 0.3f, std::atan2(way.x, way.z) * kRadToDeg);
    }

    /// A little way from the giver, towards the mission's start.
    static Vec3 besideTheGiver(const MissionHandler& mission) {
        const Vec3 giver = mission.person->object().position();
        // The first friendly start is the player's own. The direction is flattened and normalised
        // before scaling, so the spot is 5 m from her however far away the start is.
        return giver + normalized(flattened(mission.starts_friendly.front()->position() - giver)) * 5.0f;
    }

    // Leaves the mission at its briefing, before btn_play. Tests keep reading the returned handler
    // after the mission has ended, when currentMission is already empty, so it must outlive its
    // own run.
    MissionHandler& start(int number) {
        session.play(fmt::format("mission {}\nuntil menu == moo_missionstart 2", number));
        return *MissionManager::currentMission;
    }

    /// Plays the mission to its end, watching every frame of it. Without the bot the player waits at the
    /// start.
    void playToTheEnd(bool botDrives, const std::function<void(MissionHandler&)>& watch, double seconds) {
        // Taken before play begins, because currentMission is empty by the time the mission is
        // over.
        const Handle<MissionHandler> mission = MissionManager::currentMission;
        session.play(botDrives ? "tap btn_play\nbot on" : "tap btn_play\nkey down Space");
        const bool ended = session.waitUntil(
            [&] {
                // Watching comes before the check for the end, so the last frame is seen too. That
                // is where the deciding score can show up.
                watch(*mission);
                return !MissionManager::currentMission;
            },
            seconds);
        // A fatal assertion returns from this function alone. After a timeout the caller's
        // expectations still run, and the bot or the handbrake is left as it was.
        ASSERT_TRUE(ended) << "the mission ran out of time";
        session.play(botDrives ? "until menu == moo_eval 2\nbot off"
                               : "until menu == moo_eval 2\nkey up Space");
    }

    playtest::Session session;
};

// A delivery, as the GPS and the two teams play it out.
struct DeliveryLog {
    // These count events, not frames: watch() compares each frame with the one before and adds one
    // when something has changed.
    int pickupsByOurs = 0, pickupsByTheirs = 0;
    int thefts = 0, recoveries = 0;
    int deliveries = 0, deliveriesByComputers = 0;
    // The first is the base for the other two. Both are raised after it in the same call, so
    // neither can exceed it.
    int framesWithARoute = 0, framesRoutedToTarget = 0, framesWithDots = 0;
    /// Dots 10 m apart along the route, seen once the waiting player's dots have settled.
    int dotsSpreadAlongTheRoute = 0;

    // The intro state fits neither of the changes that watch() looks for, so the first frame
    // counts no pickup and no theft.
    State lastState = State::state_intro;
    Vehicle lastBearer;
    int lastScore = 0;

    // Must be called once for each frame, since changes of state, bearer and score are found by
    // comparison with the previous call.
    void watch(MissionHandler& mission) {
        const Vehicle bearer = mission.bearer();
        const State state = mission.currentState();
        // A pickup is the step from looking for the package to having it, credited to the team of
        // whoever holds it now.
        if (state == State::state_got_contraband && lastState == State::state_get_contraband)
            ++(bearer->isPlayerTeam ? pickupsByOurs : pickupsByTheirs);
        // The package has to be held in both frames, so a first pickup is not also counted as a
        // theft. A change of bearer within one team counts as neither: from ours to theirs is a
        // theft, from theirs to ours a recovery.
        if (state == State::state_got_contraband && lastState == state && bearer != lastBearer &&
            bearer->isPlayerTeam != lastBearer->isPlayerTeam)
            ++(bearer->isPlayerTeam ? recoveries : thefts);
        // The sum rises whichever side delivers, so one comparison serves both teams.
        const int score = mission.playerScore + mission.enemyScore;
        if (score > lastScore) {
            ++deliveries;
            // The previous frame's bearer is asked, because the one who delivered may no longer
            // hold the package once the score has risen.
            deliveriesByComputers += lastBearer->isAI;
        }
        // Remembered only after all the comparisons above; any earlier and each frame would be
        // compared with itself.
        lastState = state;
        lastBearer = bearer;
        lastScore = score;
        watchTheGps(mission);
    }

    void watchTheGps(const MissionHandler& mission) {
        const PlayerGPSHandler& gps = *PlayerGPSHandler::self;
        // Frames without a visible line are left out altogether, so they do not weigh on the
        // shares that the test works out.
        if (!gps.GPSTrail->enabled() || gps.GPSTrail->points.size() < 2) return;
        const std::vector<Vec3>& route = gps.StoredPath.corners;
        ++framesWithARoute;
        // The route counts as leading to the target if its last corner is within 8 m of it across
        // the map.
        framesRoutedToTarget += flatDistance(route.back(), mission.playerTarget->object().position()) < 8;

        std::vector<Vec3> dots;
        // Hidden dots stay in the list with their renderer off. The visible ones keep the list's
        // order, which spreadAlong() relies on.
        for (const Handle<SceneObject> dot : gps.lineDots) {
            if (dot->get<Renderer>()->enabled()) dots.push_back(dot->position());
        }
        framesWithDots += !dots.empty();
        const Motorcycle_Controller& player = *Motorcycle_Controller::playerCar();
        // The count of route frames rises by one per call, so this holds in a single frame, the
        // 360th. If the vehicle is rolling then, the result stays 0, which is why the test asks
        // for it only when the player waits.
        if (framesWithARoute == kSettledDotsFrame && std::abs(player.getForwardSpeed()) < 0.5f)
            dotsSpreadAlongTheRoute = spreadAlong(route, player.object().position(), dots);
    }

    /// How many of the dots lie on the route, each a spacing further on than the one before.
    static int spreadAlong(const std::vector<Vec3>& route, Vec3 from, const std::vector<Vec3>& dots) {
        int spread = 0;
        for (const Vec3& dot : dots) {
            // The first dot is measured from the vehicle, each later one from the dot before it.
            // Dots at 10, 20, 33 and 43 m on a straight route have steps of 10, 10, 13 and 10, so
            // three of the four count.
            const bool inStep = std::abs(flatDistance(dot, from) - 10) < 1.5f;
            spread += inStep && offRoute(dot, route) < 1;
            // Moves on even from a dot that failed, so one stray dot can cost itself and the next
            // but not the whole row.
            from = dot;
        }
        return spread;
    }

    static constexpr int kSettledDotsFrame = 6 * 60;
};

// One way for a delivery to go. The stored result is text because it is pasted into a script line.
struct DeliveryCase {
    int mission;
    const char* title;
    bool botDrives;
    bool weWin;
    const char* storedAs;  ///< the stored result: 5 for all four stars; 3 for done and undamaged only
};

// GoogleTest finds this by its name and signature and prints the title for a failing case instead
// of the struct's raw bytes.
void PrintTo(const DeliveryCase& delivery, std::ostream* out) {
    *out << delivery.title;
}

class Deliveries : public Missions, public testing::WithParamInterface<DeliveryCase> {};

// One case lets the bot drive and win. The other parks the player on the handbrake, so the
// computer-driven vehicles play the delivery out and the rivals win.
TEST_P(Deliveries, RunFromTheIntroToTheResultCardAndEitherSideCanWin) {
    boot(kFirstCar);
    MissionHandler& mission = start(GetParam().mission);
    EXPECT_TRUE(hasText(GetParam().title)) << "the title carries the mission's own number";
    // The briefing must still be there after eight seconds: the mission waits for the play button.
    session.play("wait 8\nexpect menu == moo_missionstart");
    // One friendly start belongs to the player, whose vehicle is not computer-driven, hence the
    // minus one.
    EXPECT_EQ(teamVehicles(), countOf(mission.starts_friendly) - 1 + countOf(mission.starts_other));

    DeliveryLog log;
    playToTheEnd(
        GetParam().botDrives, [&log](MissionHandler& running) { log.watch(running); }, 300);

    // There is one round for each pickup location, and the winner's score has to reach that
    // number. With three locations 3 to 1 passes and 2 to 1 does not.
    const int rounds = countOf(mission.pickup_locations);
    EXPECT_EQ(std::max(mission.playerScore, mission.enemyScore), rounds);
    EXPECT_EQ(mission.playerScore > mission.enemyScore, GetParam().weWin);
    EXPECT_GE(log.pickupsByOurs, 1);
    EXPECT_GE(log.pickupsByTheirs, 1);
    EXPECT_GE(log.thefts, 1) << "the package is knocked off a bearer";
    if (GetParam().botDrives) {
        EXPECT_GE(log.recoveries, 1);
    }
    // The log counted rises of the score frame by frame, so agreement with the handler's own
    // totals shows that points came one at a time.
    EXPECT_EQ(log.deliveries, mission.playerScore + mission.enemyScore);
    if (!GetParam().botDrives) {
        // The parked player cannot deliver, so every point must have come from a computer-driven
        // bearer.
        EXPECT_EQ(log.deliveriesByComputers, log.deliveries);
    }

    // A floor on the sample, so that the shares below are not drawn from a handful of frames.
    EXPECT_GT(log.framesWithARoute, 1000);
    // A player who waits keeps the route that was found when they stopped.
    if (GetParam().botDrives) {
        EXPECT_GT(log.framesRoutedToTarget, log.framesWithARoute * 0.9) << "the line leads to the target";
    }
    EXPECT_GT(log.framesWithDots, log.framesWithARoute * 0.9);
    if (!GetParam().botDrives) {
        EXPECT_GE(log.dotsSpreadAlongTheRoute, 3);
    }

    // The card is for the mission: stars, and no race place.
    EXPECT_TRUE(Moo_Eval::doingEval);
    EXPECT_TRUE(std::ranges::none_of(Moo_Eval::self->img_eval_sources,
                                     [](Handle<SceneObject> picture) { return picture->activeSelf(); }));
    // The first star is for finishing and is expected even when the rivals win; the last one goes
    // with the victory in both cases.
    EXPECT_EQ(mission.starEndStates[0], true);
    EXPECT_EQ(mission.starEndStates[3], GetParam().weWin) << "the safety star";
    // The key is built from the handler's own name; for Special Delivery it is
    // mission_corner_shops, which later tests spell out.
    session.play(fmt::format("expect prefs.mission_{} == {}", mission.myName, GetParam().storedAs));
}

// The names are made from weWin alone. A further case with the same outcome would get a name
// already taken, which GoogleTest rejects, so the generator has to change along with the list.
INSTANTIATE_TEST_SUITE_P(City, Deliveries,
                         testing::Values(DeliveryCase{kSpecialDelivery, "03 : Special Delivery!", true, true,
                                                      "5"},
                                         DeliveryCase{kAirFreight, "04 : Air Freight!", false, false, "3"}),
                         [](const auto& info) { return info.param.weWin ? "WonByUs" : "WonByThem"; });

TEST_F(Missions, AChaseEndsWhenTheBikeHasRammedEveryQuarryToAStop) {
    boot(kSportBike);
    MissionHandler& mission = start(kDiamondDash);
    ASSERT_EQ(countOf(mission.others), 2);
    // A copy, so the handles stay at hand whatever the mission does with its own list when it
    // ends.
    const std::vector<Vehicle> quarries = mission.others;
    const Vehicle player = Motorcycle_Controller::playerCar();

    const auto filmed = [] {
        return Motorcycle_Controller::getMCFromParent(CamSmoothFollow::self->target());
    };
    EXPECT_EQ(filmed(), quarries.front()) << "the briefing shows the quarry";
    int framesFilmingThePlayer = 0, frames = 0;

    // A set for each quarry, so lingering near one point for many frames counts that point once.
    std::vector<std::set<int>> routePointsPassed(quarries.size());
    std::vector<float> health(quarries.size(), 1);
    int rams = 0, ramsFromAfar = 0;
    std::set<std::string> lines;
    playToTheEnd(
        true,
        [&](MissionHandler&) {
            ++frames;
            framesFilmingThePlayer += filmed() == player;
            for (std::size_t q = 0; q < quarries.size(); ++q) {
                const Vec3 at = quarries[q]->object().position();
                for (int point = 0; point < countOf(mission.pickup_locations); ++point) {
                    if (flatDistance(at, mission.pickup_locations[point]->position()) < 20)
                        routePointsPassed[q].insert(point);
                }
                // A fall in health since the last frame is one ram. If the player is more than 6 m
                // away in that same frame, something else must have caused it.
                if (quarries[q]->carHealth < health[q]) {
                    ++rams;
                    ramsFromAfar += flatDistance(at, player->object().position()) > 6;
                }
                health[q] = quarries[q]->carHealth;
            }
            // The instructor's lines come and go, so they are gathered on every frame. The set
            // drops the repeats.
            for (const std::string* line :
                 {&Instructor::self->string1, &Instructor::self->string2, &Instructor::self->string3})
                lines.insert(*line);
        },
        240);

    for (std::size_t q = 0; q < quarries.size(); ++q) {
        EXPECT_GE(routePointsPassed[q].size(), 2) << "quarry " << q << " flees along the route";
        EXPECT_EQ(quarries[q]->carHealth, 0);
    }
    EXPECT_EQ(framesFilmingThePlayer, frames) << "the chase is ridden behind the player's own bike";
    EXPECT_GE(rams, 3);
    EXPECT_EQ(ramsFromAfar, 0) << "only the player's bike takes health";
    // The bot may catch either quarry first, and the line names the one that is left.
    EXPECT_TRUE(lines.contains("Now catch Red!") || lines.contains("Now catch Blue!"));
    // A caught quarry is no longer driven.
    session.wait(4);
    // The four seconds before this let a quarry that was still rolling come to rest. One that was
    // still being driven would be moving.
    for (const Vehicle quarry : quarries) EXPECT_LT(length(quarry->body->velocity()), 1);
    EXPECT_EQ(mission.starEndStates.front(), true);
}

// Either kind of vehicle loses the star: a car hears its own contacts, a bike its control does.
class TrafficHits : public Missions, public testing::WithParamInterface<int> {};

TEST_P(TrafficHits, CostTheSafetyStar) {
    boot(GetParam());
    MissionHandler& mission = start(kDiamondDash);
    session.play("tap btn_play\nwait 1");
    Motorcycle_Controller& bike = *Motorcycle_Controller::playerCar();
    // Finds the parked car nearest to the bike, or an empty handle if there is none. The argument
    // decides whether sleeping cars are searched too.
    const auto parkedNearest = [&bike](Inactive inactive) {
        Handle<CVehicle> nearest;
        for (const Handle<CVehicle> car : scene::findComponents<CVehicle>(inactive)) {
            const auto range = [&bike](Handle<CVehicle> other) {
                return distance(other->object().position(), bike.object().position());
            };
            if (car->parked && (!nearest || range(car) < range(nearest))) nearest = car;
        }
        return nearest;
    };
    // Beside a parking place first, so that the grid wakes its car.
    const Handle<CVehicle> place = parkedNearest(Inactive::Include);
    ASSERT_TRUE(place);
    // 25 m to the side is near enough to wake the car and far enough not to touch it.
    session.place(place->object().position() + place->object().right() * 25.0f + kUp * 0.3f, 0);
    session.wait(1);
    // Searched again among the active cars alone: the nearest one awake need not be the place
    // found above.
    const Handle<CVehicle> parked = parkedNearest(Inactive::Skip);
    ASSERT_TRUE(parked);
    const SceneObject& car = parked->object();
    const Vec3 side = car.right();
    // 8 m out from the car's right side and facing it. At 12 m/s the hit comes after about 0.7
    // seconds, well inside the two that are allowed below.
    const Vec3 runUp = car.position() + side * 8.0f + kUp * 0.3f;
    session.place(runUp, std::atan2(-side.x, -side.z) * kRadToDeg);
    bike.body->setVelocity(-side * 12.0f);
    // othersFinishedFirst is read here as the sign of the lost star, although nobody has finished
    // anything.
    EXPECT_TRUE(session.waitUntil([&] { return mission.othersFinishedFirst; }, 2));
    EXPECT_EQ(Instructor::self->string2, TT::blue("Hit a civilian!"));
}

INSTANTIATE_TEST_SUITE_P(City, TrafficHits, testing::Values(kSportBike, kFirstCar),
                         [](const auto& info) { return info.param == kSportBike ? "Riding" : "Driving"; });

TEST_F(Missions, ADeliveryOpensOnThePackageAlone) {
    boot(kFirstCar);
    start(kSpecialDelivery);
    // Half a second is short enough to catch the opening lines, yet long enough for the vehicles
    // to have been put on the road.
    session.play("tap btn_play\nwait 0.5");
    EXPECT_TRUE(hasText("GRAB THE PACKAGE!"));
    for (const std::string* line :
         {&Instructor::self->string1, &Instructor::self->string2, &Instructor::self->string3}) {
        // An empty line passes as well: what matters is that the words are absent, not what stands
        // there instead.
        EXPECT_EQ(line->find("Catch the"), std::string::npos) << "no quarry to catch in a delivery";
        EXPECT_EQ(line->find("lost"), std::string::npos)
            << "being put on the road at the start costs nothing";
    }
}

TEST_F(Missions, InADeliveryTheTeamsBumpWithoutHarm) {
    boot(kSportBike);
    MissionHandler& mission = start(kSpecialDelivery);
    session.play("tap btn_play\nwait 2");
    ASSERT_FALSE(mission.others.empty());
    Motorcycle_Controller& rival = *mission.others.front();
    const Vehicle player = Motorcycle_Controller::playerCar();
    // Standing across the rival's way, a few metres ahead of it.
    const SceneObject& rider = rival.object();
    // The rival's own yaw plus a quarter turn puts the player broadside to it. A rival facing +z
    // has yaw 0, so the player gets 90.
    const float yaw = std::atan2(rider.forward().x, rider.forward().z) * kRadToDeg + 90;
    session.place(rider.position() + flattened(rider.forward()) * 5.0f + kUp * 0.3f, yaw);
    // 15 m/s over a gap of 5 m brings the bump after about a third of a second.
    rival.body->setVelocity(flattened(rider.forward()) * 15.0f);
    // Added before any waiting, so that the first contact is recorded.
    const auto witness = rival.object().add<testing_ground::Witness>();
    const auto bumped = [&] {
        // The rival touches other things too. Only a contact whose collider belongs to the
        // player's vehicle counts.
        return std::ranges::any_of(witness->begun, [&](const Collision& hit) {
            return Motorcycle_Controller::getMCFromParent(hit.collider->object()) == player;
        });
    };
    ASSERT_TRUE(session.waitUntil(bumped, 2));
    // Gives a late effect of the bump, such as lost health or an early finish, time to show.
    session.wait(1);
    EXPECT_EQ(rival.carHealth, 1) << "health is for the quarries of a chase";
    EXPECT_TRUE(MissionManager::currentMission) << "a bump is no finish";
    EXPECT_EQ(mission.playerScore + mission.enemyScore, 0);
}

TEST_F(Missions, AStuckRivalIsNeverPutOntoThePlayersPackage) {
    boot(kFirstCar);
    MissionHandler& mission = start(kSpecialDelivery);
    session.play("tap btn_play\nwait 0.5");
    ASSERT_FALSE(mission.others.empty());
    // Frozen bodies cannot drive off, so to the mission the rivals are stuck for the rest of the
    // test.
    for (const Vehicle rival : mission.others) rival->body->setConstraints(Rigidbody::kFreezeAll);
    session.play("wait 2\nkey down Space");
    session.place(mission.playerTarget->object().position() + kUp * 0.3f, 0);
    const Vehicle player = Motorcycle_Controller::playerCar();
    ASSERT_TRUE(session.waitUntil([&] { return mission.bearer() == player; }, 5));

    float nearest = INFINITY;
    bool stolen = false;
    // The condition returns false every time, so this is a watch over the full 12 seconds and its
    // result is of no interest.
    session.waitUntil(
        [&] {
            for (const Vehicle rival : mission.others)
                nearest =
                    std::min(nearest, distance(rival->object().position(), player->object().position()));
            // Once set it stays set, so a theft is noticed even if the player has won the package
            // back by the end.
            stolen = stolen || mission.bearer() != player;
            return false;
        },
        12);
    EXPECT_GT(nearest, 4) << "a rival was put into the player's car";
    EXPECT_FALSE(stolen);
    session.play("key up Space");
}

TEST_F(Missions, CancelRetryAndCloseLeaveNoVehicleOrMarkerBehind) {
    boot(kFirstCar);
    // With the switch set, a giver offers nothing and the map shows no mission.
    EXPECT_EQ(markersOfMissionsAndTeams(), 0);
    const auto missions = scene::findComponents<MissionHandler>();
    const Handle<MissionHandler> delivery =
        *std::ranges::find(missions, kSpecialDelivery, &MissionHandler::missionNumber);
    pullUp(*delivery, besideTheGiver(*delivery));
    session.wait(2);
    // Shows that the giver has noticed the car. The hidden prompts below are then due to the
    // switch and not to the distance.
    ASSERT_TRUE(delivery->person->carInside);
    EXPECT_EQ(MissionStarter::currentMisison(), delivery);
    const MissionStarter& hud = *MissionStarter::self;
    for (const Handle<SceneObject> part : {hud.startObject, hud.previewObject, hud.arrowObject})
        EXPECT_FALSE(part->activeSelf());
    session.play("key up Space");

    MissionHandler& mission = start(kSpecialDelivery);
    // Cancels once from the briefing, then retries from the result card. The ten seconds of play
    // let a team pick the package up, which the state check below depends on.
    session.play(R"(
        tap btn_cancel
        until menu == moo_eval 2
        expect prefs.mission_corner_shops == 0
        tap btn_eval_retry
        until menu == moo_missionstart 2
        tap btn_play
        wait 10
    )");
    // Teams left over from the cancelled run would be added to the new ones and raise this above
    // two.
    EXPECT_EQ(teamVehicles(), 2) << "a retry replaces the teams";
    EXPECT_EQ(mission.currentState(), State::state_got_contraband) << "the drop-offs are on show";

    // Leaving by the HUD cancels the mission too.
    session.play(R"(
        tap hud_changecontrols
        tap hud_exit
        until menu == moo_eval 2
        tap btn_eval_close
        until menu == moo_garage 2
    )");
    // Closing the card has to clear everything that the mission put out: vehicles, markers,
    // targets, drop-off dummies and the GPS line with its dots.
    EXPECT_EQ(teamVehicles(), 0);
    EXPECT_EQ(markersOfMissionsAndTeams(), 0);
    EXPECT_FALSE(mission.playerTarget->object().activeSelf());
    EXPECT_FALSE(mission.aiTarget->object().activeSelf());
    for (const Handle<SceneObject> dummy :
         {mission.dummy_contra, mission.dummy_dropoff_friendly, mission.dummy_dropoff_other})
        EXPECT_FALSE(dummy->activeSelf());
    const PlayerGPSHandler& gps = *PlayerGPSHandler::self;
    EXPECT_FALSE(gps.GPSTrail->enabled());
    EXPECT_TRUE(std::ranges::none_of(
        gps.lineDots, [](Handle<SceneObject> dot) { return dot->get<Renderer>()->enabled(); }));
    session.play("expect prefs.mission_corner_shops == 0");
}

TEST_F(Missions, AStartPoseThatIsMissingLeavesOutOnlyItsRider) {
    boot(kFirstCar);
    const auto missions = scene::findComponents<MissionHandler>();
    const Handle<MissionHandler> delivery =
        *std::ranges::find(missions, kSpecialDelivery, &MissionHandler::missionNumber);
    // Counted before the gaps are added, so this is the number of riders with a real start.
    const int riders = countOf(delivery->starts_friendly) - 1 + countOf(delivery->starts_other);
    // One gap goes at the end of a list and the other at the front. The first friendly start is
    // left alone because it is the player's.
    delivery->starts_friendly.push_back(nullptr);
    delivery->starts_other.insert(delivery->starts_other.begin(), nullptr);

    MissionHandler& mission = start(kSpecialDelivery);
    EXPECT_EQ(teamVehicles(), riders);
    EXPECT_EQ(mission.friendlies.front(), Motorcycle_Controller::playerCar());
    // Index 0 is the gap now, so the first real pose is at 1. The first computer-driven car must
    // stand there.
    EXPECT_LT(
        flatDistance(mission.getFirstAICar()->object().position(), delivery->starts_other[1]->position()), 1);
}

// Stored results: a done mission is stored with three stars or, with the Safety bonus, four.
constexpr int kThreeStars = static_cast<int>(MissionHandler::CompletionTypes::ThreeStar);
constexpr int kFourStars = static_cast<int>(MissionHandler::CompletionTypes::FourStar);

// The stored number is an enum value and not a count of stars, so it is translated before
// comparing. Anything else, such as no result yet, gives 0.
int starsOf(int stored) {
    return stored == kFourStars ? 4 : (stored == kThreeStars ? 3 : 0);
}

TEST_F(Missions, OnlyResettingAWreckCostsTheNoDamageStar) {
    boot(kFirstCar);
    MissionHandler& mission = start(kOneThatGotAway);
    // The first reset is made with the car on its wheels and must cost nothing.
    session.play("tap btn_play\nkey down Space\nwait 8\ntap hud_reset\nwait 1\nkey up Space");
    EXPECT_FALSE(mission.carGotFlipped) << "a car on its wheels";
    EXPECT_FALSE(hasText("Wrecked it!"));

    // A car on its roof would roll back onto its wheels by itself, so it is held there until it is reset.
    Motorcycle_Controller& player = *Motorcycle_Controller::playerCar();
    SceneObject& car = player.object();
    // Keeps the car's heading and rolls it half a turn. Its pitch is dropped.
    const Quat onItsRoof = fromEuler(0, car.eulerAngles().y, 0) * fromEuler(0, 0, 180);
    const Vec3 roofDown = car.position() + kUp * 1.5f;
    bool held = true;
    // Runs while the session plays and holds the car until the reset starts its cooldown. The flag
    // then stays false, so the car is not seized again when the cooldown runs out.
    session.driver = [&] {
        held = held && CarMain::Instance->carResetCooldown <= 0;
        if (!held) return;
        car.setPose(roofDown, onItsRoof);
        // Without this, gravity would build up speed while the pose is held, and the car would
        // shoot off when released.
        player.body->setVelocity(kZero);
        player.body->setAngularVelocity(kZero);
    };
    session.wait(0.5);
    EXPECT_LT(car.up().y, 0);
    // Lying on the roof is not enough to lose the star; the reset that follows is what costs it.
    EXPECT_FALSE(mission.carGotFlipped);
    session.play("tap hud_reset\nwait 0.3");
    // The driver refers to local variables of this test, so it has to be gone before they are.
    session.driver = nullptr;
    EXPECT_TRUE(mission.carGotFlipped);
    EXPECT_TRUE(hasText("Wrecked it!"));
    // Upright to within about 8 degrees.
    EXPECT_GT(car.up().y, 0.99f);
}

TEST(MissionStars, AreStoredSurviveARestartAndCountAsPackages) {
    const TemporaryFolder saves;
    playtest::Session::Options options;
    // Both sessions use this folder, which is how the second one finds what the first has stored.
    options.runtime.dataFolder = saves.path();
    // Runs in a child process that can report back through its exit code alone, so its checks are
    // joined into one bool instead of being separate expectations.
    const auto rideTheChase = [&options] {
        playtest::Session session(options);
        session.play(R"(
            pref cached_vehicle_id 1
            tap btn_yes
            tap btn_gotoRaces
            tap btn_notutorial
            tap btn_freeplay
            wait 2
        )");
        const bool nothingCounted = CollectyCoin::getNumCollectedCoins(0) == 0;
        session.play(R"(
            mission 0
            until menu == moo_missionstart 2
            tap btn_play
            bot on
            until menu == moo_eval 240
        )");
        const int stored = prefs::getInt("mission_diamonds");
        const bool counted = CollectyCoin::getNumCollectedCoins(0) == starsOf(stored);
        return nothingCounted && counted && stored >= kThreeStars;
    };
    // ASSERT_EXIT runs the ride in a process of its own. Nothing it held in memory reaches this
    // one, so the session below starts as after a real restart and knows only the saved files.
    ASSERT_EXIT(std::_Exit(rideTheChase() ? 0 : 1), testing::ExitedWithCode(0), "");

    playtest::Session session(options);
    session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 2");
    const int stored = prefs::getInt("mission_diamonds");
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(0), starsOf(stored));
    // The bool counts as 1 or 0: the mission is complete with all four stars and not with three.
    EXPECT_EQ(CollectyCoin::numCompleteMissions(), stored == kFourStars);
    // The packages lying in the city plus four stars for each mission: 100 + 4 * 4 = 116.
    EXPECT_EQ(CollectyCoin::getNumCoins(0), kPackagesInTheCity + 4 * kCityMissions);

    // A cancelled run takes no star away.
    session.play(R"(
        mission 0
        until menu == moo_missionstart 2
        tap btn_cancel
        until menu == moo_eval 2
    )");
    EXPECT_EQ(prefs::getInt("mission_diamonds"), stored);
    // The stars a run starts with are read from the stored result, even for a run that was
    // cancelled.
    EXPECT_EQ(std::ranges::count(MissionManager::lastMission->starStartStates, true), starsOf(stored));
    // This test does not use the Missions fixture, so it has to check the log itself.
    EXPECT_EQ(log::errorCount(), 0);
}

class OfferedMissions : public Missions {
protected:
    // Runs after the base class has made its session and before the test's body, so the givers are
    // already on offer when boot() enters free play.
    OfferedMissions() { MissionStarter::disableIngameInteraction = false; }
};

TEST_F(OfferedMissions, ShowAGiverOnTheMapAndAPromptBesideHer) {
    boot(kFirstCar);
    EXPECT_EQ(markersOfMissionsAndTeams(), kCityMissions);
    const auto missions = scene::findComponents<MissionHandler>();
    MissionHandler& delivery =
        **std::ranges::find(missions, kSpecialDelivery, &MissionHandler::missionNumber);
    const MissionStarter& hud = *MissionStarter::self;

    // Within sight: her picture, the way to her, and the stars still to win.
    pullUp(delivery, delivery.starts_friendly.front()->position());
    session.wait(2);
    EXPECT_TRUE(hasText("Pull over to begin!"));
    EXPECT_TRUE(hud.previewObject->activeSelf());
    EXPECT_FALSE(hud.startObject->activeSelf());
    // Nothing has been won yet, so each star shows its off picture.
    for (int star = 0; star < 4; ++star) {
        EXPECT_FALSE(hud.sub_star_on[star]->activeSelf());
        EXPECT_TRUE(hud.sub_star_off[star]->activeSelf());
    }

    // Pulled over beside her: the start button and the score so far.
    pullUp(delivery, besideTheGiver(delivery));
    session.wait(1);
    EXPECT_TRUE(hud.startObject->activeSelf());
    EXPECT_TRUE(hasText("Completed: 0/4"));
    EXPECT_FALSE(hud.arrowObject->activeSelf());

    // During a mission she hides and only its teams are on the map; after it, every giver is back.
    start(kSpecialDelivery);
    // The four givers have left the map; otherwise they would be counted here as well.
    EXPECT_EQ(markersOfMissionsAndTeams(), 3) << "the partner, the police and the player's target";
    session.play("tap btn_cancel\nuntil menu == moo_eval 2");
    EXPECT_EQ(markersOfMissionsAndTeams(), kCityMissions);
}

}  // namespace
}  // namespace adeda

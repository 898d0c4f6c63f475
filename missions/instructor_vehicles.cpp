/*
 * Lets the player choose a vehicle and says what a locked one needs. tryCar is the gate: a locked
 * choice is answered with flashed lines from getErrorForCar and the selection stays, while an
 * unlocked or forced one is selected, brings up the HUD and delays the interstitial. The hint
 * texts come from two helpers, one for distance and one for packages; they only describe the
 * conditions and do not decide the unlocking.
 */
#include "core/game_manager.h"
#include "core/screen_manager.h"
#include "core/tt.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "services/analytics/google_analytics.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

std::string distanceHint(int kilometres) {
    return TT::white(" Drive ") + TT::blue(kilometres) + TT::white(" km to unlock!");
}

std::string packageHint(int needed, int group, std::string (*colour)(int)) {
    // With 10 needed and 3 of 60 found, the line gives 10, the type's name and then (3/60); the
    // colour argument paints only the two counts.
    return TT::blue(needed) + " " + CollectyCoin::typeNames[group] + TT::white(" to unlock! (") +
           colour(CollectyCoin::getNumCollectedCoins(group)) + "/" +
           colour(CollectyCoin::getNumCoins(group, false)) + TT::white(")");
}

}  // namespace

std::string Instructor::getErrorForCar(int inCar) {
    // The names must be current before packageHint reads typeNames.
    CollectyCoin::updateNames();
    switch (inCar) {
        case 1: return distanceHint(5);
        case 2: return packageHint(10, 0, TT::blue);
        case 3: return packageHint(5, 1, TT::realBlue);
        case 4: return packageHint(40, 0, TT::blue);
        case 5: return distanceHint(100);
        case 6: return packageHint(8, 3, TT::green);
        case 7: return distanceHint(150);
        case 8: return packageHint(100, 0, TT::blue);
        default: return "This one's a freebie!";
    }
}

void Instructor::tryCar(int inCar, bool continueAnyway) {
    if (!VehicleManager::isVehicleUnlocked(inCar) && !continueAnyway) {
        analytics::event("Vechile:", "Player chose LOCKED car " + std::to_string(inCar));
        return flashLines({"", TT::red("LOCKED!"), getErrorForCar(inCar)});
    }
    VehicleManager::setSelectedVehicle(inCar);
    Screen_Manager::Instance->ShowHud(true, true);
    analytics::event("Vechile:", "Player chose car " + std::to_string(inCar));
    GameManager::Instance->delayInterstitial();
}

void Instructor::setCar(int inVal) {
    log::error("SETCAR IN INSTRUCTOR");
    // Selects nothing itself: the id is left for the garage before that screen is opened.
    Moo_Garage::autoLoadCarID = inVal;
    Screen_Manager::ProcessClick("global_garage");
}

void Instructor::flashUnlock(int /*inVal*/) {
    showingUnlock = true;
    flash("", false, true);
    flash(TT::white("Vehicle unlocked!"), false, true);
    flash(TT::blue("Tap") + TT::white(" to play!"), false, true);
}

int Instructor::getHighestNos5() {
    return prefs::getInt("highest_nos5");
}

int Instructor::getHighestDistance5() {
    return prefs::getInt("highest_distance5");
}

}  // namespace adeda

/*
 * Turns the name carried by a "buttonPressed" message into a tester's action. A name that matches
 * no branch is ignored.
 */
#include "core/debug/debug_handler.h"

#include "core/debug/clear_settings.h"
#include "core/debug/debug_logger.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"

namespace adeda {

ADEDA_COMPONENT(DebugHandler);

namespace {

constexpr float kDistanceStep = 5000;  // m

void changeDistance(float metres, const char* verb) {
    // The sign of the distance decides the direction, and the verb serves only the log line, which
    // reads the total back after the change.
    Instructor::setDistanceDriven(Instructor::distanceDriven() + metres);
    DebugLogger::forceOpen();
    log::info("{} 5km. Distance is now {}", verb, text::number(Instructor::distanceDriven()));
}

}  // namespace

void DebugHandler::onMessage(Message& m) {
    m.answer("buttonPressed", this, &DebugHandler::buttonPressed);
}

void DebugHandler::buttonPressed(std::string_view inString) {
    if (inString == "clear_settings") {
        // This only raises a flag; the wipe and the quit follow in ClearSettings::onFrame, so a
        // live ClearSettings component is needed.
        ClearSettings::forceClear = true;
    } else if (inString == "unlock_all") {
        CollectyCoin::setHighestNosCache(0, 150);
        DebugLogger::forceOpen();
        log::info("Got 150 NOS");
    } else if (inString == "add_distance") {
        changeDistance(kDistanceStep, "Added");
    } else if (inString == "sub_distance") {
        changeDistance(-kDistanceStep, "Removed");
    }
}

}  // namespace adeda

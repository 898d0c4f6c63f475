/*
 * Moves the object along a sine of the clock around its position at onFirstFrame.
 */
#include "missions/stunts/move_buzzer.h"

namespace adeda {

ADEDA_COMPONENT(MoveBuzzer);

void MoveBuzzer::onFirstFrame() {
    startingPos = object().position();
}

void MoveBuzzer::onFrame() {
    object().setPosition(startingPos + kUp * static_cast<float>(std::sin(time::now()) * factor));
}

}  // namespace adeda

/*
 * Reads the player's forward speed each frame for a rounded km/h text and a dial that eases
 * towards its goal.
 */
#include "vehicles/hud/speedometer.h"

#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(Speedometer);

void Speedometer::onFrame() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    const float speed = player ? player->getForwardSpeed() : 0;

    const std::string reading = player ? std::to_string(roundToInt(speed * 3.6f)) + " km/h" : "0.0km/h";
    if (myLabel && myLabel->text() != reading) myLabel->setText(reading);

    if (!rotateyWidget) return;
    // With the default fields, 27 m/s gives 27 / 54 = 0.5, while 5 m/s gives 0.09, which is raised
    // to 0.18.
    const float goal = clamp(speed / speedReference, minVal, maxVal);
    rotateyWidget->setFillAmount(lerp(rotateyWidget->fillAmount(), goal, time::delta() * speedometerSpeed));
}

}  // namespace adeda

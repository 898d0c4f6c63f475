#include "vehicles/markers/team_arrow.h"

#include <utility>

namespace adeda {

ADEDA_COMPONENT(TeamArrow);

void TeamArrow::onFrame() {
    if (!std::exchange(_gotTransform, true)) _localPosition = object().localPosition();
    const auto bob = static_cast<float>(std::sin(time::now() * sinPeriod));
    object().setLocalPosition(_localPosition + kUp * (bob * sinAmplitude));
    object().setEulerAngles({0, time::delta() * spinSpeed, 0});
}

}  // namespace adeda

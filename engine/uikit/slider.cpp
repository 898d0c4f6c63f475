/*
 * Clamps the value, keeps it and passes it to the foreground, if any.
 */
#include "engine/uikit/slider.h"

namespace adeda {

ADEDA_COMPONENT(Slider);

void Slider::setValue(float value) {
    value_ = clamp01(value);
    if (foreground) foreground->setFillAmount(value_);
}

}  // namespace adeda

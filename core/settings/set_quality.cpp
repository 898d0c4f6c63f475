/*
 * The level in force lives in Moo_Detect; a click passes this button's level there.
 */
#include "core/settings/set_quality.h"

#include "ui/screens/moo_detect.h"

namespace adeda {

ADEDA_COMPONENT(SetQuality);

void SetQuality::onClick() {
    Moo_Detect::setQuality(qualityLevel, false);
}

bool SetQuality::isInForce() const {
    return qualityLevel == Moo_Detect::qualityLevel;
}

}  // namespace adeda

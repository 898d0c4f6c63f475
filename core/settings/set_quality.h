/*
 * Declares a button that stands for one quality level, which comes from the button's own stored
 * fields.
 */
#pragma once

#include "core/settings/setting_choice.h"

namespace adeda {

class SetQuality : public SettingChoice {
public:
    int qualityLevel = 0;  ///< 0 high, 1 medium, 2 low

    void storedFields(Fields& f) override { f(qualityLevel); }
    void onClick() override;

private:
    bool isInForce() const override;
};

}  // namespace adeda

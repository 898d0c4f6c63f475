/*
 * Declares the button for one of two steering choices; it counts as in force while its value
 * equals the live flag.
 */
#pragma once

#include "core/settings/setting_choice.h"

namespace adeda {

class SetAccelerometer : public SettingChoice {
public:
    static constexpr const char* kKey = "usingAccelerometer";

    bool setAccelerometer = false;  ///< this button chooses tilt steering

    void storedFields(Fields& f) override { f(setAccelerometer); }
    void onClick() override;

private:
    bool isInForce() const override;
};

}  // namespace adeda

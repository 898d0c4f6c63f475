#pragma once

#include "core/settings/setting_choice.h"

namespace adeda {

/// A choice of the tilt steering's sensitivity, and the keeper of that setting.
class SetSensitivity : public SettingChoice {
public:
    int mySensitivity = 0;  ///< 0, 1 or 2

    static int sensitivity();
    static void setSensitivity(int value);

    void storedFields(Fields& f) override { f(mySensitivity); }
    void onClick() override;

private:
    bool isInForce() const override;

    static inline bool sensDirty = true;
    static inline int _sensitivity = 0;
};

}  // namespace adeda

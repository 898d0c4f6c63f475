// Mix one of these into a component that shares its object with a touchable widget.
#pragma once

namespace adeda {

class PressListener {
public:
    /// True when the first finger lands on the widget, false when the last one leaves it.
    virtual void onPress(bool pressed) = 0;

protected:
    ~PressListener() = default;
};

class ClickListener {
public:
    /// A finger landed on the widget and was lifted there without having scrolled anything.
    virtual void onClick() = 0;

protected:
    ~ClickListener() = default;
};

}  // namespace adeda

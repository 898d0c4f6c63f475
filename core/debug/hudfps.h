#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Label;

/// Shows the latest frame rates on the label of its object.
class HUDFPS : public Component {
public:
    float updateInterval = 0.5f;  ///< s
    bool fixedMode = false;       ///< count physics steps instead of frames
    int maxLength = 5;            ///< readings shown

    void storedFields(Fields& f) override { f(updateInterval, fixedMode, maxLength); }
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    void sample();

    std::vector<std::string> vals;  ///< newest first
    float accum = 0;                ///< unscaled seconds of this interval
    int frames = 0;
    float timeleft = 0;
    Handle<Label> myLabel;
};

}  // namespace adeda

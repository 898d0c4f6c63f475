#pragma once

#include "engine/uikit/widget.h"

namespace adeda {

/// The top of a tree of widgets, anywhere in the scene. Inside another panel it only clips.
class Panel : public Widget {
public:
    /// Panels of greater depth are drawn over, and touched before, the others.
    int depth = 0;
    bool clipsChildren = false;

    /// In the order in which they were enabled.
    static const std::vector<Handle<Panel>>& running() { return running_; }

    void onEnable() override;
    void onDisable() override;
    void storedFields(Fields& f) override {
        Widget::storedFields(f);
        f(depth, clipsChildren);
    }

private:
    static inline std::vector<Handle<Panel>> running_;
};

}  // namespace adeda

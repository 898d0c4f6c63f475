#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Slides a row of widgets sideways behind the clipping panel on its own object. A drag that begins on the
/// panel or on anything in it scrolls, and so does the mouse wheel. All motion is in unscaled time.
class ScrollView : public Component {
public:
    /// A plain child object; its children are the row.
    Handle<SceneObject> content;
    /// Left free at both ends of the row, in UI units.
    float margin = 24;

    /// Glides until the object is in the middle, or as near as the row's ends allow.
    void centerOn(const SceneObject& item);

    /// A finger holds the row and has moved this many UI units in this frame.
    void drag(float distance);
    void release();
    /// Glides on by this many UI units.
    void nudge(float distance);

    void onFrame() override;
    void onDisable() override;
    void storedFields(Fields& f) override { f(content, margin); }

private:
    struct Range {
        float least = 0;
        float most = 0;
    };

    Range offsetRange() const;
    float offset() const;
    void setOffset(float offset);

    std::optional<float> goal_;
    float speed_ = 0;  ///< of the finger, UI units a second
    bool held_ = false;
};

}  // namespace adeda

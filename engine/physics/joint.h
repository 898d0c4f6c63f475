#pragma once

#include "engine/physics/rigidbody.h"

namespace adeda {

/// A ball joint with limits between its object's body and another, as in a ragdoll. The limits are measured
/// from the pose in which the two stood when the joint was created. Joined bodies do not collide.
class Joint : public Component {
public:
    Handle<Rigidbody> connectedBody;
    Vec3 anchor;            ///< in this object's space
    Vec3 axis = kUp;        ///< along the limb, in this object's space
    float swingLimit = 45;  ///< degrees that the axis may lean any way
    float twistLimit = 20;  ///< degrees either way about the axis

    /// Where the joint sits on one of its bodies, in that body's own axes; X is the joint's axis.
    struct Frame {
        Vec3 position;
        Quat rotation;
    };
    const Frame& ownFrame() const { return ownFrame_; }
    const Frame& connectedFrame() const { return connectedFrame_; }

    void storedFields(Fields& f) override { f(connectedBody, anchor, axis, swingLimit, twistLimit); }
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    Frame ownFrame_;
    Frame connectedFrame_;
};

}  // namespace adeda

#pragma once

namespace adeda {

/// One direction of a tyre's contact patch during a step.
struct TyreAxis {
    float speed = 0;  ///< m/s of the wheel over the ground, were this tyre to do nothing
    float mass = 0;   ///< kg that the body puts up against a push here

    /// The impulse of a force of `damping` newtons for each m/s of slip. It is solved for the end of the
    /// step, so it never overshoots however stiff it is.
    float dampedImpulse(float damping, float step) const {
        return -speed * damping * step / (1 + damping * step / mass);
    }
};

struct TyreContact {
    TyreAxis forward;
    TyreAxis sideways;
    float load = 0;  ///< N
};

/// Decides how a wheel grips, in place of its friction curves. It is asked several times a step while the
/// wheels of a body settle their shares, and answers with the whole step's impulse in N s.
class Tyre {
public:
    virtual float forwardImpulse(const TyreContact& contact) const = 0;
    virtual float sidewaysImpulse(const TyreContact& contact) const = 0;

protected:
    ~Tyre() = default;
};

}  // namespace adeda

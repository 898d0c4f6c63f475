#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

class AudioSource;

/// A sign that goes up in smoke when something drives through it, and is back a while later.
class BillboardTrigger : public Component, public TriggerListener {
public:
    Handle<AudioSource> myClip;

    void storedFields(Fields& f) override { f(myClip); }
    void onTriggerEnter(Collider&) override;
    void onPhysicsStep() override;

private:
    static constexpr double kIdle = -1;

    void show(bool shown);

    double returnTime = kIdle;
};

}  // namespace adeda

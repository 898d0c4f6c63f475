#pragma once

#include "races/navigation/gps_route.h"

namespace adeda {

class AIHandler;

/// Draws the path of one computer-driven mission vehicle.
class AIGPSHandler : public GPSRoute {
public:
    AIGPSHandler();

    Handle<AIHandler> SelfAI;

    void SetDestination(Vec3 Destination);
    void doSub() { showLine(true); }
    void DisableGPS();

    void storedFields(Fields& f) override {
        GPSRoute::storedFields(f);
        f(SelfAI);
    }
    void onFrame() override;
};

}  // namespace adeda

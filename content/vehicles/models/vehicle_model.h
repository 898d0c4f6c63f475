// What vehicles look like, apart from how they drive. A model's origin is on the ground, half way
// between the axles, with the suspension at rest; +Z is forward. Everything is in that space.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/placing.h"

namespace adeda::content {

// A mesh modelled about its own pivot, and where that pivot sits on the vehicle.
struct Piece {
    std::string name;
    Ref<Mesh> mesh;
    Ref<Material> material;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

// Hangs the piece under the vehicle's root, or anything below it, at its place on the vehicle.
Handle<SceneObject> addPiece(Handle<SceneObject> parent, Handle<SceneObject> vehicle, const Piece& piece);

struct WheelModel {
    Piece piece;  // pivot at the hub; rolls about X
    float radius = 0;
    float width = 0;
};

// A light for a flare to sit on.
struct Lamp {
    Vec3 position;
    Color color;
};

// A bumper, wing or lamp that can come off. The body looks whole without it.
struct BreakablePiece {
    Piece piece;  // pivot at its middle
    Vec3 size;
    std::optional<Lamp> brakeLamp;
};

// Modelled along +Z from its pivot, so that it can look at its target.
struct AxlePiece {
    Piece piece;
    bool isBeam = false;  // a beam is fixed to the body and only pitches
    int fromWheel = -1;   // the wheel whose hub carries the pivot; -1 for a beam
    int toWheel = 0;      // the wheel whose hub it aims at
};

struct Grip {
    Vec3 hand;  // the right ones; the left are their mirror images
    Vec3 foot;
};

struct BikeModel {
    Piece handlebar;  // pivot on the steering head; steers about its own Y, which the rake tilts back
    Piece frontFork;  // pivot at the front hub, upright: the sliders and mudguard that ride with the wheel
    Piece swingArm;   // pivot at the rear hub
    Vec3 saddle;      // where the rider's hips are
    Grip grip;
    float riderLean = 0;  // degrees forward
    Color suit;
    Color helmet;
};

struct VehicleModel {
    std::string name;

    std::vector<Piece> body;             // always shown: paintwork (first), glass, lamps, driver
    std::vector<Piece> interior;         // the dashboard: worth drawing for the player's vehicle only
    std::optional<Piece> steeringWheel;  // turns about its own Z
    std::vector<WheelModel> wheels;      // FL, FR, RL, RR; or front, rear
    std::vector<BreakablePiece> breakables;
    std::vector<AxlePiece> axles;
    std::optional<BikeModel> bike;

    std::vector<Lamp> headLamps;
    std::vector<Lamp> brakeLamps;
    std::vector<Lamp> sirenLamps;  // left to right; the bar itself is part of the body

    Bounds hull;                        // the solid body between the bumpers, without wheels, cabin and wings
    Bounds cabin;                       // empty for open vehicles
    Vec3 eye;                           // the interior view's camera
    Vec3 exhaust;                       // the right boost flame; the left one is its mirror image
    std::optional<Vec3> passengerSeat;  // open cars: where a passenger's hips go

    float height() const { return std::max(hull.max.y, cabin.max.y); }
    float wheelbase() const { return wheels.front().piece.position.z - wheels.back().piece.position.z; }
};

// The player's vehicles.
VehicleModel rallyHatchModel();
VehicleModel sportBikeModel();
VehicleModel muscleCarModel();
VehicleModel pickupModel();  // moving axles
VehicleModel policeCarModel();
VehicleModel convertibleModel();
VehicleModel policeBikeModel();
VehicleModel hotRodModel();
VehicleModel monsterTruckModel();  // moving axles
VehicleModel chopperModel();
VehicleModel flyingCarModel();
VehicleModel supercarModel();

// Race opponents: one body mesh, four wheels, nothing breakable.
inline constexpr int kOpponentModelCount = 6;
VehicleModel opponentModel(int index);

// Traffic: four bodies in several colours that fit one chassis. The last is the taxi.
struct TrafficModels {
    VehicleModel chassis;               // its one body piece shows the first variant
    std::vector<Ref<Mesh>> highDetail;  // without wheels
    std::vector<Ref<Mesh>> lowDetail;   // wheels included
};
TrafficModels trafficModels();

}  // namespace adeda::content

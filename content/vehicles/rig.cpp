/*
 * Builds a drivable vehicle from a model, its handling and the kind of driver. rigVehicle creates
 * the root with its rigid body and hub and gathers them in a Rigging, which the steps then share.
 * Colliders, looks, anchors and camera figures come first, because the bike or car kit that
 * follows may read what they leave in the hub and the Rigging. The spring, damper and sound
 * helpers serve those kits too. An interior, camera targets and team rigging are added for the
 * player alone.
 */
#include "content/vehicles/rig.h"

#include "content/effects/effects.h"
#include "content/vehicles/rigging.h"
#include "core/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/lens_flare.h"
#include "vehicles/parts/police_sirens.h"

namespace adeda::content {
namespace {

// A fraction of critical damping: below 1, so the body overshoots a little before it settles.
constexpr float kDampingRatio = 0.55f;

// The solid box clears kerbs and the feet of ramps, yet is low enough to meet barriers and other cars.
constexpr float kLowestFloor = 0.32f;
constexpr float kHighestFloor = 0.55f;
constexpr float kRounding = 0.3f;
// Low, so that a vehicle slides along what it scrapes instead of catching on it.
constexpr float kHullFriction = 0.15f;

constexpr float kSensorMargin = 0.4f;
/// How far ahead the navigation-mesh driver notices other vehicles.
constexpr float kLookAhead = 7;

Bounds solidBounds(const VehicleModel& model) {
    Bounds bounds = model.hull;
    for (const WheelModel& wheel : model.wheels) {
        // The wheels widen and lengthen the box but have no height here, so they cannot pull it
        // down to the road.
        bounds.add(Bounds::around(wheel.piece.position, {wheel.width, 0, wheel.radius * 1.6f}));
    }
    // A hull that starts at 0.27 is raised to 0.32, and one that starts at 1.3 is brought down to
    // 0.55, so a tall truck still meets low cars.
    bounds.min.y = clamp(model.hull.min.y, kLowestFloor, kHighestFloor);
    // The rounding takes 0.3 at the top and at the bottom, so even a very low model gets a box
    // 0.75 high.
    bounds.max.y = std::max(model.height(), bounds.min.y + 2.5f * kRounding);
    return bounds;
}

Handle<BoxCollider> addBox(Handle<SceneObject> parent, const std::string& name, const Bounds& bounds) {
    const Handle<BoxCollider> box = parent->addChild(name)->add<BoxCollider>();
    box->setCentre(bounds.centre());
    box->setSize(bounds.size());
    return box;
}

void addColliders(const Rigging& rig) {
    Bounds bounds = solidBounds(rig.model);
    const Handle<BoxCollider> solid = addBox(rig.root, "CollidersBox", bounds);
    solid->setRounding(kRounding);
    solid->friction = kHullFriction;
    solid->bounce = 0.1f;

    const bool looksAhead = rig.driver == Driver::Traffic;
    // The trigger reuses the solid box, grown sideways and lengthwise but not in height. Traffic's
    // reaches 7 ahead instead of 0.4.
    bounds.min -= Vec3(kSensorMargin, 0, kSensorMargin);
    bounds.max += Vec3(kSensorMargin, 0, looksAhead ? kLookAhead : kSensorMargin);
    const Handle<BoxCollider> sensor = addBox(rig.root, "CarTriggers", bounds);
    sensor->setTrigger(true);
    sensor->object().setTag("CarTriggers");
    sensor->object().setLayer(layers::kSensors);
}

void addLooks(const Rigging& rig) {
    const Handle<SceneObject> body = rig.root->addChild("body");
    for (const Piece& piece : rig.model.body) addPiece(body, rig.root, piece);
    // Computer-driven vehicles stop here and never get their interior pieces.
    if (!rig.isPlayers()) return;
    const Handle<SceneObject> interior = rig.root->addChild("interior");
    for (const Piece& piece : rig.model.interior) addPiece(interior, rig.root, piece);
}

void addSirens(const Rigging& rig) {
    constexpr int kAlternatingPattern = 3;
    const Handle<SceneObject> bar = rig.root->addChild("sirens");
    const Handle<policeSirens> sirens = bar->add<policeSirens>();
    sirens->vehicleID = rig.model.sirenLamps.size() > 2 ? kAlternatingPattern : 1;
    sirens->brightness = 1;
    sirens->sirenAudio = rig.addSound(bar, Sound::Siren, true);
    sirens->sirenAudio->volume = 0.5f;
    for (const Lamp& lamp : rig.model.sirenLamps) {
        const Handle<LensFlare> flare =
            addFlare(bar, "siren", lamp.position, lamp.color, rig.model.bike ? 0.8f : 1.4f);
        // Lamps left of the middle start lit and the rest dark. The flares stay disabled until the
        // siren is used.
        flare->brightness = lamp.position.x < 0 ? 1 : 0;  // the two sides take turns
        flare->setEnabled(false);
        sirens->Sirens.push_back(flare);
    }
}

// Must run before the bike is rigged, since its nitro flames are placed at these two trail
// anchors.
void addAnchors(const Rigging& rig) {
    const VehicleModel& model = rig.model;
    Motorcycle_Controller& hub = *rig.hub;
    hub.trailRight = rig.root->addChild("trail_right", model.exhaust);
    hub.trailLeft = rig.root->addChild("trail_left", model.exhaust * Vec3(-1, 1, 1));
    hub.hud_spawn_point = rig.root->addChild("hud_spawn", kUp * (model.height() + 1.2f));
    hub.weapon_spawn_point = rig.root->addChild("weapon_spawn", kUp * (model.height() + 0.3f));
    if (model.passengerSeat && rig.driver != Driver::Traffic) {
        hub.isConvertible = true;
        rig.root->addChild("passenger_seat", *model.passengerSeat);
    }
}

void frameForCameras(Rigging& rig) {
    constexpr float kRiderHeight = 1.55f;
    // A bike is framed by a fixed height that allows for its rider, because the model alone is
    // lower.
    const float height = rig.model.bike ? kRiderHeight : rig.model.height();
    const float length = rig.model.hull.size().z;
    rig.dashTarget = rig.root->addChild("dash_target", rig.model.eye, fromEuler(3, 0, 0));
    rig.followTarget = rig.root->addChild("follow_target");

    Motorcycle_Controller& hub = *rig.hub;
    // For a car 4 long and 1.5 high the camera trails by 2.6 + 2 + 0.9 = 5.5.
    hub.regularChaseDistance = 2.6f + length / 2 + height * 0.6f;
    hub.regularChaseHeight = 1.6f + height;  // high enough to see the road over the roof
    hub.regularLookHeight = 0.7f + height * 0.8f;
    hub._garageCameraDistance = 1.6f + length * 0.8f + height * 0.7f;
    hub._garageCameraHeight = hub._garageCameraDistance * 0.24f + height * 0.1f;
    hub._garageCameraTargHeight = height * (rig.model.bike ? 0.47f : 0.4f);  // with room for a rider
}

}  // namespace

// Chosen so that the vehicle at rest uses half of its travel. A wheel that carries 3000 N with a
// travel of 0.2 gets 3000 / 0.1 = 30000 N/m. The model needs at least one wheel, and the travel
// must not be zero.
float Rigging::spring() const {
    const float weightOnWheel = handling.mass * length(physics::kGravity) / float(model.wheels.size());
    return weightOnWheel / (handling.travel / 2);
}

// Critical damping for one wheel's share of the mass, times the ratio. With 30000 N/m and 300 kg
// that is 2 * 0.55 * 3000 = 3300.
float Rigging::damper() const {
    return 2 * kDampingRatio * std::sqrt(spring() * handling.mass / float(model.wheels.size()));
}

Handle<AudioSource> Rigging::addSound(Handle<SceneObject> object, Sound sound, bool loop) const {
    const Handle<AudioSource> source = object->add<AudioSource>();
    source->clip = soundClip(sound);
    source->loop = loop;
    source->positional = true;
    // The player's own sounds keep their full volume further out, and traffic falls silent at half
    // the distance of the others.
    source->minDistance = isPlayers() ? 12 : 5;
    source->maxDistance = driver == Driver::Traffic ? 45 : 90;
    return source;
}

Handle<AudioSource> Rigging::addSound(const std::string& name, Sound sound, bool loop) const {
    return addSound(root->addChild(name), sound, loop);
}

Handle<SceneObject> rigVehicle(const std::string& name, const VehicleModel& model, const Handling& handling,
                               Driver driver) {
    const Handle<SceneObject> root = scene::create(name);
    root->setLayer(layers::kVehicles);
    Rigging rig{model, handling, driver, root, root->add<Rigidbody>(), root->add<Motorcycle_Controller>()};
    rig.body->setMass(handling.mass);
    rig.hub->isAI = !rig.isPlayers();
    rig.hub->isBike = model.bike.has_value();

    addColliders(rig);
    addLooks(rig);
    addAnchors(rig);
    if (!model.sirenLamps.empty()) addSirens(rig);
    if (rig.isPlayers()) frameForCameras(rig);
    // The kit reads the mass, the anchors and, for the player, the camera targets, so it has to
    // come after the steps above.
    model.bike ? rigAsBike(rig) : rigAsCar(rig);
    if (rig.isPlayers()) rigForTeams(rig);
    return root;
}

}  // namespace adeda::content

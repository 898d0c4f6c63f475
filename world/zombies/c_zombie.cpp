// A zombie's look, visibility and knock-out.
#include "world/zombies/c_zombie.h"

#include "core/layers.h"
#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "missions/collecty_coin.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CZombie);

namespace {

constexpr int kBlueGroup = 1, kGreenGroup = 3;
constexpr int kBlueSkin = 3, kGreenSkin = 4;
constexpr float kCarrierScale = 1.8f;

// Squared distances: 100 stands for 10 m, 6400 for 80 m.
constexpr float kAlwaysSeenWithin = 100;  // m²
constexpr float kNeverSeenBeyond = 6400;  // m²
// At least 0.8 means within about 37 degrees of the camera's forward direction.
constexpr float kViewCone = 0.8f;         // cosine

constexpr float kHardHit = 4.4f;       // m/s
constexpr float kLightHit = 2;         // m/s
constexpr float kReactionFade = 0.5f;  // s
constexpr double kLiesFor = 4;         // s
constexpr float kGroundSearch = 24;    // m

}  // namespace

// 270 becomes -90, while 180 stays 180.
float CZombie::fixAngle(float inAngle) {
    const float wrapped = repeat(inAngle, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

void CZombie::startUp() {
    CObject::startUp();
    dress();
}

// Reads myGroup, so that has to be set before startUp or setKnockout gets here. Without a skinned
// mesh a carrier isn't enlarged either.
void CZombie::dress() {
    const Handle<SkinnedMeshRenderer> skin = object().getInChildren<SkinnedMeshRenderer>();
    if (!skin) return;
    const int skins = static_cast<int>(materialList.size());
    int index = random::range(0, skins - 2);
    if (myGroup == kBlueGroup || myGroup == kGreenGroup) {
        object().setLocalScale(Vec3(kCarrierScale));
        index = myGroup == kBlueGroup ? kBlueSkin : kGreenSkin;
    }
    // With only four skins listed, a green carrier (index 4) keeps the material it has.
    if (index < skins) skin->sharedMaterial = materialList[index];
}

// Horizontal and not normalised: callers square its length or take its angle.
Vec3 CZombie::towardsPlayer() const {
    return Vec3(lastPlayerX, 0, lastPlayerZ) - flattened(object().position());
}

// At 50 m the squared distance, 2500, settles nothing, so the view cone decides; with no camera
// the answer is no.
bool CZombie::secondaryCheck() {
    if (!_thisTransform) return true;
    const float squaredDistance = lengthSquared(towardsPlayer());
    if (squaredDistance < kAlwaysSeenWithin) return true;
    if (squaredDistance > kNeverSeenBeyond) return false;
    const Handle<Camera> camera = CamEffects::currentCamera();
    if (!camera) return false;
    const SceneObject& eye = camera->object();
    return dot(eye.forward(), normalized(object().position() - eye.position())) >= kViewCone;
}

// Showing re-enables even a zombie that setKnockout disabled, so Tick and onContactBegin have to
// test isDown() themselves.
void CZombie::stateChanged(bool currVal) {
    CObject::stateChanged(currVal);
    setEnabled(currVal);
    if (currVal && isDown()) reappearKnockedOut();
}

// Knocked out at 10 s, it still gets the fallen pose when shown at 14 s. Shown later than that, a
// carrier is left to its package, and one without a package is hidden.
void CZombie::reappearKnockedOut() {
    if (KOTime <= -1 || time::now() <= KOTime + kLiesFor) {
        if (_animation) _animation->play("Last_Frame");
    } else if (triggerObject) {
        triggerObject->despawnRespawn();
    } else {
        if (_renderer) _renderer->setEnabled(false);
        if (!_body) destroy(this);
    }
}

// Either way it ends without probes, collider or rigidbody, and disabled. The flag set here tells
// the two cases apart, and isDown() covers both.
void CZombie::setKnockout(bool doAnimation) {
    // A fresh carrier is knocked out before its first frame, which then never comes.
    if (!_thisTransform) dress();
    const Handle<Animation> animation = get<Animation>();
    if (doAnimation) {
        // Before its first step it has no ground position of its own to go back to.
        if (!firstFrame) object().setPosition(idealGroundPosition);
        if (animation) animation->play("Hit_Win");
        object().setName(name() + "_knockingout");
        knockingOut = true;
    } else {
        placeOnGround(true);
        if (animation) animation->crossFade("Hit_Win", kReactionFade);
        object().setName(name() + "_knockedout");
        isKnockedOut = true;
    }
    // Starts the four seconds that reappearKnockedOut measures.
    KOTime = time::now();

    const Handle<Collider> collider = get<Collider>();
    // A trigger lets bodies pass through, whether or not the destroy below takes effect at once.
    if (collider) collider->setTrigger(true);
    // The probe's whole scene object goes, so a probe must not sit on the zombie's own object.
    for (const Handle<WheelCollider> probe : {wheel_down, wheel_proj, wheel_forwards}) {
        if (probe) destroy(probe->object());
    }
    destroy(collider);
    destroy(get<Rigidbody>());
    setEnabled(false);
}

void CZombie::placeOnGround(bool doNormals) {
    // Starting above the feet also finds ground slightly higher than the zombie. With no hit it
    // stays where it is.
    const auto hit =
        physics::raycast(object().position() + scanHeight, -kUp, kGroundSearch, layers::kGroundMask);
    if (!hit) return;
    object().setPosition(hit->point);
    if (!doNormals) return;
    // Tilts it to the slope first, then turns it by up to 40 degrees either way.
    object().setRotation(fromToRotation(object().up(), hit->normal) * object().rotation());
    object().setLocalEulerAngles(object().localEulerAngles() + Vec3(0, random::range(-40, 40), 0));
}

bool CZombie::isPlayersVehicle(Handle<Collider> collider) {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    // Without the test of player, a collider that belongs to no vehicle would match a missing
    // player, null to null.
    return collider && player && Motorcycle_Controller::getMCFromParent(collider->object()) == player;
}

// Below 2 m/s nothing happens, up to 4.4 it flinches, and above that only a package still
// uncollected reacts, to the player's vehicle.
void CZombie::onContactBegin(const Collision& collision) {
    if (isDown() || !currentlyEnabled()) return;
    const float speed = length(collision.relativeVelocity);
    if (speed > kHardHit) {
        // Traffic and rivals knock into carriers too, but the package is the player's to win.
        if (triggerObject && !triggerObject->alreadyCollected && isPlayersVehicle(collision.collider))
            triggerObject->triggerEntered(collision.collider);
    } else if (speed > kLightHit && _animation) {
        _animation->crossFadeQueued("Hit_Light", kReactionFade, Animation::Queue::PlayNow);
        // Queues the current clip again, because showChoice starts a clip only when the choice
        // changes.
        _animation->crossFadeQueued(anim, kReactionFade, Animation::Queue::AfterOthers);
    }
}

}  // namespace adeda

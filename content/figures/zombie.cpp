/*
 * Builds a zombie in code: a skinned mesh made of simple shapes, five colour schemes, and the
 * components that let it move, groan and feel for the ground. addZombie creates a scene object and
 * hands it to turnIntoZombie, which can equally be given an object that already exists. The mesh,
 * the materials and the clips are made during the first call and shared by the zombies that
 * follow.
 */
#include "content/figures/figures.h"
#include "content/figures/zombie_clips.h"
#include "content/sound/sounds.h"
#include "core/layers.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/texture.h"
#include "world/zombies/c_zombie.h"

namespace adeda::content {

using namespace palette;
using namespace build;

namespace {

// One mesh serves every skin: each part reads its colour from a swatch of the skin's texture.
enum Swatch { kAsPainted, kFlesh, kShirt, kTrousers, kHair, kTie, kSwatchCount = 8 };

// Collapses the shape's texture coordinates to one point, the middle of the swatch's texel, so
// that neighbouring colours cannot bleed in. kFlesh is 1, which gives u = 1.5 / 8 = 0.1875.
Shape dyed(const Shape& shape, Swatch swatch) {
    const Vec2 uv((float(swatch) + 0.5f) / float(kSwatchCount), 0.5f);
    return shape.mapped(uv, uv);
}

Ref<Material> skin(const std::string& name, Color flesh, Color shirt, Color trousers, Color hair, Color tie) {
    // The order must follow Swatch, because dyed() finds a colour by its position alone.
    std::vector<Color32> swatches{Color(), flesh, shirt, trousers, hair, tie};
    // Six colours are listed but the texture is eight texels wide, so the rest is filled with
    // default values.
    swatches.resize(kSwatchCount);
    const Ref<Texture> texture = makeAsset<Texture>(kSwatchCount, 1, std::move(swatches));
    texture->name = name;
    // Smaller mip levels would average neighbouring swatches, and a distant zombie's shirt would
    // mix with its skin.
    texture->mipmaps = false;
    return materials::textured(name, texture);
}

// The first entry is the one a zombie is built with; turnIntoZombie passes the whole list on to
// CZombie.
std::vector<Ref<Material>> skins() {
    return {skin("zombie_clerk", lerp(kLime, kSage, 0.5f), kWhite, kSlate, kCharcoal, kRed),
            skin("zombie_tourist", kMint, kCoral, kSandstone, kRust, kYellow),
            skin("zombie_worker", kLilac, kOrange, kNavy, kInk, kSilver),
            skin("zombie_blue", kSky, kBlue, kNavy, kWhite, kYellow),
            skin("zombie_green", kLime, kGreen, kPine, kPurple, kYellow)};
}

Shape head() {
    const Shape skull = headShape();
    // squint slides the pupil sideways. The two calls below use opposite signs, so both pupils
    // drift towards the nose.
    const auto eye = [](Vec3 at, float radius, float squint) {
        return sphere(radius, 6).painted(kCream).at(at) + polygon(circle({squint, 0}, radius * 0.32f, 6))
                                                              .inverted()
                                                              .painted(kInk)
                                                              .at(at + Vec3(0, 0, radius * 0.9f));
    };
    Shape face = eye({-0.075f, 0.23f, 0.15f}, 0.068f, 0.012f) + eye({0.08f, 0.215f, 0.165f}, 0.046f, -0.005f);
    face += skull.decal({{-0.09f, 0.13f}, {0.09f, 0.115f}, {0.06f, 0.06f}, {-0.06f, 0.06f}}, Side::front)
                .painted(darker(kCrimson, 0.6f));
    for (const float x : {-0.04f, 0.025f})
        face += skull.decal(rectangle({x, 0.108f}, {0.035f, 0.035f}), Side::front, 0.012f).painted(kCream);
    const Shape tuft = cone(0.06f, 0.17f, 4).at(0, kHeadRadius + 0.03f, 0);
    // A tuft is first raised to the top of the skull and then turned about the head's centre, so
    // the turns slide it over the scalp. Moving to kHeadCentre has to come last, or the tufts
    // would swing about the wrong point.
    const Shape hair =
        tuft.turned(-10, 0, 8) + tuft.turned(-35, 0, -24) + tuft.turned(-40, 0, 30) + tuft.turned(-70, 0, 0);
    return dyed(skull, kFlesh) + dyed(face, kAsPainted) + dyed(hair.at(kHeadCentre), kHair);
}

Ref<Mesh> zombieMesh() {
    const Shape torso = torsoShape(0.36f, 0.44f).shaded(0.25f);
    // The cone is turned point down and pushed outwards before ringed() copies it around the
    // waist. The scaling then squeezes the whole ring from front to back.
    const Shape rags = cone(0.06f, 0.14f, 3)
                           .turned(180, 0, 0)
                           .at(0, -0.08f, 0.15f)
                           .ringed(6)
                           .scaled(1.05f, 1, 0.72f)
                           .shaded(0.4f);
    Costume costume;
    costume.wear(kHead, head());
    costume.wear(kChest, dyed(torso + rags, kShirt));
    costume.wear(
        kChest,
        dyed(torso.decal({{0, 0.44f}, {0.07f, 0.18f}, {0.04f, 0.1f}, {-0.02f, 0.17f}}, Side::front), kTie));
    // A flesh-coloured patch laid over the back reads as a tear in the shirt.
    costume.wear(kChest,
                 dyed(torso.decal({{-0.12f, 0.3f}, {0.02f, 0.24f}, {-0.08f, 0.1f}}, Side::back), kFlesh));
    costume.wear(kHips, dyed(pelvisShape(), kTrousers));
    costume.wearOnBoth(kRightUpperArm, dyed(limbShape(kUpperArm - 0.04f, 0.075f, 0.07f), kShirt));
    costume.wearOnBoth(kRightForearm, dyed(limbShape(kForearm, 0.05f, 0.045f), kFlesh));
    costume.wearOnBoth(kRightHand, dyed(handShape().scaled(1.2f, 1.3f, 0.8f), kFlesh));
    costume.wearOnBoth(kRightThigh, dyed(limbShape(kThigh, 0.095f, 0.08f), kTrousers));
    // One trouser leg and one shoe have not lasted.
    costume.wear(kRightShin, dyed(limbShape(kShin - 0.03f, 0.078f, 0.07f).shaded(), kTrousers));
    // This shoe carries its own paint and keeps it in every skin, while the bare left foot follows
    // the flesh colour.
    costume.wear(kRightFoot, dyed(shoeShape().painted(kBark), kAsPainted));
    costume.wear(kLeftShin, dyed(limbShape(kShin, 0.06f, 0.048f).shaded(), kFlesh));
    costume.wear(kLeftFoot, dyed(shoeShape(), kFlesh));
    return costume.skinnedMesh("zombie");
}

// A ray from `from` along the probe's own -Y.
Handle<WheelCollider> addProbe(SceneObject& zombie, const std::string& name, Vec3 from, float reach,
                               Quat aim = kNoRotation) {
    return zombie.addChild(name, from, aim)->add<WheelCollider>([&](WheelCollider& probe) {
        probe.probeOnly = true;
        // With no suspension travel, the radius alone sets how far the probe reaches.
        probe.suspensionDistance = 0;
        probe.radius = reach;
    });
}

void addBody(SceneObject& zombie) {
    // Light and slippery: it bounces off a bumper, and never stops a motorbike.
    constexpr float kMass = 12;
    zombie.add<Rigidbody>([](Rigidbody& body) {
        body.setMass(kMass);
        // Physics may push the zombie about but not tip it over; the falls come from the animation
        // clips.
        body.setConstraints(Rigidbody::kFreezeRotation);
    });
    zombie.add<CapsuleCollider>([](CapsuleCollider& capsule) {
        capsule.setRadius(0.32f);
        capsule.setHeight(1.75f);
        // Half the height, so the capsule's lower end sits at the object's origin, between the
        // feet.
        capsule.setCentre({0, 1.75f / 2, 0});
        capsule.friction = 0.1f;
        capsule.bounce = 0.3f;
    });
}

}  // namespace

// Without a parent the zombie becomes a root object, and position and yaw count in the world
// instead of in the parent's space.
Handle<SceneObject> addZombie(Handle<SceneObject> parent, const std::string& name, Vec3 position, float yaw) {
    const Quat facing = fromEuler(0, yaw, 0);
    const Handle<SceneObject> zombie =
        parent ? parent->addChild(name, position, facing) : scene::create(name, position, facing);
    turnIntoZombie(zombie);
    return zombie;
}

// The object must exist. Components are added without a look at what it already carries, so call
// this once per object.
void turnIntoZombie(Handle<SceneObject> object) {
    static const Ref<Mesh> mesh = zombieMesh();
    static const std::vector<Ref<Material>> wardrobe = skins();
    static const std::vector<Ref<AnimationClip>> clips = zombieClips();

    object->setLayer(layers::kProps);
    addFigure(object, mesh, wardrobe.front()).strike(zombieSlouch());
    addBody(*object);
    object->add<Animation>([](Animation& animation) {
        animation.clips = clips;
        // Must match a name given in zombieClips().
        animation.firstClip = "Idle";
    });
    object->add<AudioSource>([](AudioSource& source) {
        source.clip = soundClip(Sound::ZombieGroan);
        source.positional = true;
    });
    object->add<CZombie>([&](CZombie& zombie) {
        zombie.anim = "Idle";
        zombie.materialList = wardrobe;
        // Starting 0.6 above the feet and reaching 1.1, this probe finds ground down to 0.5 below
        // them. The next one does the same half a unit ahead.
        zombie.wheel_down = addProbe(*object, "wheel_down", {0, 0.6f, 0}, 1.1f);
        zombie.wheel_proj = addProbe(*object, "wheel_proj", {0, 0.6f, 0.5f}, 1.1f);
        // Turns the probe's -Y to point forwards. It starts at the zombie's middle, so of its 0.85
        // about 0.53 lies beyond the capsule's 0.32 radius.
        zombie.wheel_forwards =
            addProbe(*object, "wheel_forwards", {0, 0.55f, 0}, 0.85f, fromToRotation(-kUp, kForward));
    });
}

}  // namespace adeda::content

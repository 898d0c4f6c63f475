/*
 * Turns poses in degrees into bone rotations, and shapes modelled about their joints into one
 * skinned mesh. The mesh, the clips and the live objects are all built from kSkeleton and indexed
 * by Bone, which is what makes them fit each other. A caller fills a Costume, bakes it with
 * skinnedMesh, passes the mesh to addFigure and then strikes a pose on the Figure it gets back.
 * Still poses and clips both go through rotationsOf, so a pose looks the same in either.
 */
#include "content/figures/figure.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace adeda::content {

using namespace build;

namespace {

// Also the step from a right limb's bone to its left twin: kRightHand is 8, and 8 - 3 = 5 is
// kLeftHand.
constexpr int kBonesInALimb = 3;

struct BoneSpec {
    const char* name;
    int parent;
    Vec3 offset;
};

constexpr Vec3 kShoulder{0.23f, kTorso - 0.07f, 0};
constexpr float kHipWidth = 0.1f;
// The rows must stand in the order of Bone, with each parent above its children, since addFigure
// looks up the parent's object as it goes. Offsets are from the parent's joint, and -1 means no
// parent.
constexpr std::array<BoneSpec, kBoneCount> kSkeleton{{
    {"hips", -1, {0, kHipHeight, 0}},
    {"chest", kHips, {0, kWaist, 0}},
    {"head", kChest, {0, kTorso, 0}},
    {"upper_arm_left", kChest, {-kShoulder.x, kShoulder.y, 0}},
    {"forearm_left", kLeftUpperArm, {0, -kUpperArm, 0}},
    {"hand_left", kLeftForearm, {0, -kForearm, 0}},
    {"upper_arm_right", kChest, kShoulder},
    {"forearm_right", kRightUpperArm, {0, -kUpperArm, 0}},
    {"hand_right", kRightForearm, {0, -kForearm, 0}},
    {"thigh_left", kHips, {-kHipWidth, 0, 0}},
    {"shin_left", kLeftThigh, {0, -kThigh, 0}},
    {"foot_left", kLeftShin, {0, -kShin, 0}},
    {"thigh_right", kHips, {kHipWidth, 0, 0}},
    {"shin_right", kRightThigh, {0, -kThigh, 0}},
    {"foot_right", kRightShin, {0, -kShin, 0}},
}};

// Adding up offsets is enough because no bone is turned in the modelling stance. The left hand's
// height is 0.88 + 0.08 + 0.37 - 0.28 - 0.27 = 0.78 m.
Vec3 jointPosition(int bone) {
    return bone < 0 ? kZero : jointPosition(kSkeleton[bone].parent) + kSkeleton[bone].offset;
}

std::array<Quat, kBoneCount> rotationsOf(const Pose& pose) {
    std::array<Quat, kBoneCount> rotations{fromEuler(pose.hips), fromEuler(pose.chest), fromEuler(pose.head)};
    // A positive pitch tips an upright part forward but swings a hanging one back, hence the minus
    // on forward. The side mirrors outward, so equal values on both limbs give a symmetrical pose.
    const auto bendLimb = [&](Bone first, const Pose::Limb& limb, float side, float hinge) {
        rotations[first] = fromEuler(-limb.forward, 0, limb.outward * side);
        rotations[first + 1] = fromEuler(limb.bend * hinge, 0, 0);
        rotations[first + 2] = fromEuler(limb.tip, 0, 0);
    };
    // Elbows fold the forearm forward and knees fold the shin back, so a positive bend needs
    // opposite signs.
    constexpr float kElbow = -1, kKnee = 1;
    bendLimb(kLeftUpperArm, pose.leftArm, -1, kElbow);
    bendLimb(kRightUpperArm, pose.rightArm, 1, kElbow);
    bendLimb(kLeftThigh, pose.leftLeg, -1, kKnee);
    bendLimb(kRightThigh, pose.rightLeg, 1, kKnee);
    return rotations;
}

Pose::Limb between(const Pose::Limb& a, const Pose::Limb& b, float t) {
    return {lerp(a.forward, b.forward, t), lerp(a.outward, b.outward, t), lerp(a.bend, b.bend, t),
            lerp(a.tip, b.tip, t)};
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

// Needs at least two keys, in rising order of phase. The search stops at the last pair, so a later
// phase holds the final pose. With keys at 0 and 0.3, phase 0.15 lies halfway between the two.
Pose throughPoses(float phase, const std::vector<std::pair<float, Pose>>& keys) {
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].first < phase) ++next;
    const Pose &a = keys[next - 1].second, &b = keys[next].second;
    const float t = smoothStep(0, 1, inverseLerp(keys[next - 1].first, keys[next].first, phase));
    return {lerp(a.shift, b.shift, t),        lerp(a.hips, b.hips, t),
            lerp(a.chest, b.chest, t),        lerp(a.head, b.head, t),
            between(a.leftArm, b.leftArm, t), between(a.rightArm, b.rightArm, t),
            between(a.leftLeg, b.leftLeg, t), between(a.rightLeg, b.rightLeg, t)};
}

// The lag is a share of one turn: 0.25 delays the wave by a quarter. As laps are whole, phases 0
// and 1 give the same value and a looping clip closes without a jump.
float wave(float phase, int laps, float lag) {
    return std::sin(2 * kPi * (phase * laps - lag));
}

// Samples the pose at even steps with both ends included, so 1.1 s gives 22 steps and 23 keys. The
// function is called only in here and is not kept.
Ref<AnimationClip> makeClip(const std::string& name, float seconds, bool loops,
                            const std::function<Pose(float)>& pose) {
    constexpr float kKeysPerSecond = 20;
    Ref<AnimationClip> clip = makeAsset<AnimationClip>();
    clip->name = name;
    clip->seconds = seconds;
    clip->loops = loops;
    for (const BoneSpec& bone : kSkeleton) clip->tracks.push_back({bone.name, {}, {}});

    // At least one step, or a very short clip would divide by zero below.
    const int steps = std::max(1, roundToInt(seconds * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const Pose key = pose(float(step) / steps);
        const auto rotations = rotationsOf(key);
        for (int bone = 0; bone < kBoneCount; ++bone) clip->tracks[bone].rotations.push_back(rotations[bone]);
        // Only the hips get position keys; the other bones just turn about their joints.
        clip->tracks[kHips].positions.push_back(kSkeleton[kHips].offset + key.shift);
    }
    return clip;
}

// Takes a right limb's bone only. For the hips, chest or head the index would fall below zero.
void Costume::wearOnBoth(Bone right, const Shape& shape) {
    parts_[right] += shape;
    parts_[right - kBonesInALimb] += shape.mirrored();
}

Ref<Mesh> Costume::skinnedMesh(const std::string& name) const {
    std::vector<Vec3> vertices, normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;
    std::vector<BoneWeight> weights;
    for (std::uint16_t bone = 0; bone < kBoneCount; ++bone) {
        const Ref<Mesh> part = parts_[bone].at(jointPosition(bone)).mesh(name);
        // Must run before this part's vertices are appended, while the size still counts just the
        // earlier parts. After 100 vertices, the part's index 0 becomes 100.
        for (const Mesh::Index index : part->triangles())
            triangles.push_back(index + Mesh::Index(vertices.size()));
        append(vertices, part->vertices());
        append(normals, part->normals());
        append(colors, part->colors());
        append(uvs, part->uvs());
        // Resizing fills in only the new vertices, so earlier parts keep their bone. Naming the
        // same bone twice ties each vertex to that bone alone.
        weights.resize(vertices.size(), {bone, bone, 0});
    }
    Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->name = name;
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setUvs(std::move(uvs));
    mesh->setBoneWeights(std::move(weights));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

// Both ends run past the joints to overlap the neighbouring parts. An upper arm 0.28 long with a
// bottom radius of 0.062 ends 0.037 below the elbow.
Shape limbShape(float length, float topRadius, float bottomRadius) {
    return lathe(
        {{0, -length - bottomRadius * 0.6f}, {bottomRadius, -length}, {topRadius, 0}, {0, topRadius * 0.8f}},
        6, 90);
}

Shape torsoShape(float waistWidth, float shoulderWidth) {
    const float waist = waistWidth / 2, chest = shoulderWidth / 2;
    return lathe({{0, -0.04f},
                  {waist, -0.03f},
                  {lerp(waist, chest, 0.3f), 0.13f},
                  {chest, 0.32f},
                  {chest * 0.85f, kTorso - 0.03f},
                  {0, kTorso + 0.02f}},
                 8, 70)
        .scaled(1, 1, 0.68f);
}

// The outline ends at the waist joint, and the torso starts 0.04 below that joint, so the two
// overlap.
Shape pelvisShape() {
    return lathe({{0, -0.11f}, {0.19f, -0.04f}, {0.17f, kWaist}}, 8, 80).scaled(1, 1, 0.7f);
}

Shape headShape() {
    return sphere(kHeadRadius, 10).at(kHeadCentre);
}

Shape handShape() {
    return sphere(0.065f, 6).scaled(0.85f, 1.15f, 0.9f).at(0, -0.05f, 0);
}

Shape shoeShape() {
    // Comes to 0.4 + 0.4 - 0.88 = -0.08: the ankle is 0.08 m above the ground, so the sole rests
    // on it.
    const float sole = kThigh + kShin - kHipHeight;
    return profile({{-0.08f, sole}, {0.19f, sole}, {0.18f, sole + 0.06f}, {0.05f, 0.03f}, {-0.07f, 0.03f}},
                   0.13f)
        .smooth(70);
}

void Figure::strike(const Pose& pose) const {
    const auto rotations = rotationsOf(pose);
    for (int bone = 0; bone < kBoneCount; ++bone) bones[bone]->setLocalRotation(rotations[bone]);
    // Measured from the skeleton's own offset, so striking poses again and again does not add up
    // their shifts.
    bones[kHips]->setLocalPosition(kSkeleton[kHips].offset + pose.shift);
}

Figure addFigure(Handle<SceneObject> owner, Ref<Mesh> mesh, Ref<Material> material) {
    constexpr float kSeenWithin = 110;  // m
    Figure figure;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const BoneSpec& spec = kSkeleton[bone];
        figure.bones[bone] =
            (spec.parent < 0 ? owner : figure.bones[spec.parent])->addChild(spec.name, spec.offset);
    }
    figure.skin = owner->addChild("skin")->add<SkinnedMeshRenderer>();
    figure.skin->sharedMesh = std::move(mesh);
    figure.skin->sharedMaterial = std::move(material);
    figure.skin->drawDistance = kSeenWithin;
    // Bound while the bones still stand as the mesh was modelled, so poses must be struck
    // afterwards. The order of the bones must match the bone numbers in the mesh's weights.
    figure.skin->bind({figure.bones.begin(), figure.bones.end()});
    return figure;
}

}  // namespace adeda::content

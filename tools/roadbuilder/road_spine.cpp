/*
 * Samples the curve of the spine and gives each sample the frame in which its cross-section is
 * placed. sampleSpine must run first: it fills spineSegs and objectUp_, from which frameAt takes
 * the last sample's number, the chords and the fixed up axis.
 */
#include "tools/roadbuilder/road_geometry.h"

namespace adeda::MeshCore {

Vec3 RoadGeometry::Right(Quat q) {
    // The first column of the rotation matrix, which holds for a unit quaternion.
    return {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)};
}

Vec3 RoadGeometry::Up(Quat q) {
    return {2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)};
}

Vec3 RoadGeometry::Forward(Quat q) {
    return {-2 * (q.x * q.z + q.w * q.y), -2 * (q.y * q.z - q.w * q.x), 2 * (q.x * q.x + q.y * q.y) - 1};
}

void RoadGeometry::sampleSpine(Quat placement) {
    // The curve is given each handle relative to its own end.
    currentBezier.emplace(startPos(), handle1Pos - startPos(), handle2Pos - endPos, endPos);
    objectUp_ = placement * kUp;
    spineSegs = {currentBezier->pointAtTime(0)};
    spineUps = {objectUp_};
    spineForwards = {placement * kForward};
    spineRights = {placement * kRight};
    for (int i = 1; i <= lengthSegs; ++i) {
        // Taken before the new point is added, so the loop leaves the last sample but one here.
        _penultimatePos = spineSegs.back();
        spineSegs.push_back(currentBezier->pointAtTime(shareAt(i)));
        const Vec3 forward = normalized(spineSegs.back() - _penultimatePos);
        spineRights.push_back(cross(forward, spineForwards.back()));
        spineForwards.push_back(forward);
    }
}

RoadGeometry::Frame RoadGeometry::frameAt(int sample) const {
    const auto frameOf = [](Vec3 base, Quat rotation) { return Frame{base, Right(rotation), Up(rotation)}; };
    if (sample == 0) return frameOf(startPos(), startRotation());
    if (sample == sampleCount() - 1) return frameOf(endPos, endRotation());
    const float t = shareAt(sample);
    if (loop_smoothing) return frameOf(spineSegs[sample], lerp(startRotation(), endRotation(), t));

    // The next sample exists, because the last one has already returned.
    const Vec3 chord = normalized(spineSegs[sample + 1] - spineSegs[sample]);
    const float bank = bankStart * (1 - t) + _bankEnd * t;
    // The bank turns only the right axis here.
    return {spineSegs[sample], Right(lookRotation(chord, objectUp_) * fromEuler(chord * bank)), objectUp_};
}

}  // namespace adeda::MeshCore

#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

/// The motion of named objects ("bones") below an animated object, as evenly spaced keys.
class AnimationClip : public Asset {
public:
    /// Local poses from the clip's start to its end. An empty list leaves that half of the pose at rest.
    struct Track {
        std::string bone;
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;

        /// `phase` is 0..1 of the clip.
        Vec3 positionAt(float phase, Vec3 rest) const;
        Quat rotationAt(float phase, Quat rest) const;
        void storedFields(Fields& f) { f(bone, positions, rotations); }
    };

    float seconds = 1;
    bool loops = true;  ///< otherwise it holds its last pose
    std::vector<Track> tracks;

    float phaseAt(float time) const;
    void storedFields(Fields& f) override { f(seconds, loops, tracks); }
};

}  // namespace adeda

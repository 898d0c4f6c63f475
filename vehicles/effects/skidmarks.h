#pragma once

#include <vector>

#include "engine/base/asset.h"
#include "engine/scene/component.h"

namespace adeda {

class Mesh;

/// All the tyre marks of the scene, as one mesh made from a ring of sections. Its object stands at the
/// origin.
class Skidmarks : public Component {
public:
    static constexpr int kNewStrip = -1;

    struct markSection {
        Vec3 pos;
        Vec3 normal;
        Vec4 tangent;
        Vec3 posl;
        Vec3 posr;
        float intensity = 0;
        int lastIndex = 0;  ///< the number of the strip's previous section
    };

    int maxMarks = 256;
    float groundOffset = 0.02f;
    int numMarks = 0;  ///< added so far; section n lives in slot n mod maxMarks
    std::vector<markSection> skidmarks;
    bool updated = false;

    /// Returns the number to pass as the strip's next `lastIndex`; kNewStrip for a negative intensity.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex);

    void storedFields(Fields& f) override { f(maxMarks, groundOffset); }
    void onCreate() override;
    void onLateFrame() override;

private:
    markSection& section(int number);
    void rebuild(Mesh& mesh);
};

}  // namespace adeda

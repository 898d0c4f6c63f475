/*
 * Keeps tyre marks in a ring of sections and turns them into one mesh of quads. AddSkidMark()
 * stores a section under a running number and links it to the previous one of its strip by that
 * number. onLateFrame() rebuilds the whole mesh, once per frame however many sections were added,
 * and the oldest marks fade before their slots are reused.
 */
#include "vehicles/effects/skidmarks.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace adeda {
namespace {

/// The lists of the mesh, filled one edge of a quad at a time.
struct MarkQuads {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;

    void addEdge(const Skidmarks::markSection& section, float fade, float along) {
        vertices.insert(vertices.end(), {section.posl, section.posr});
        normals.insert(normals.end(), 2, section.normal);
        tangents.insert(tangents.end(), 2, section.tangent);
        colors.insert(colors.end(), 2, kBlack.withAlpha(fade * section.intensity));
        uvs.insert(uvs.end(), {{0, along}, {1, along}});
    }

    void add(const Skidmarks::markSection& from, const Skidmarks::markSection& to, float fade) {
        const auto first = static_cast<Mesh::Index>(vertices.size());
        addEdge(from, fade, 0);
        addEdge(to, fade, 1);
        // Corners 0 and 1 are the left and right of the first edge, 2 and 3 those of the second.
        // The two triangles share the diagonal 1-2 and wind the same way; for the second quad the
        // indices are 4, 6, 5 and 6, 7, 5.
        for (const Mesh::Index corner : {0, 2, 1, 2, 3, 1}) triangles.push_back(first + corner);
    }
};

}  // namespace

ADEDA_COMPONENT(Skidmarks);

void Skidmarks::onCreate() {
    // section() divides by the size of the ring, so it needs at least one slot. maxMarks must not
    // change afterwards, as rebuild() takes it for that size.
    maxMarks = std::max(maxMarks, 1);
    skidmarks.assign(maxMarks, {});
    if (const Handle<MeshRenderer> renderer = get<MeshRenderer>()) renderer->mesh();
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    if (intensity < 0 || skidmarks.empty()) return kNewStrip;
    markSection& curr = section(numMarks);
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = std::min(intensity, 1.0f);
    curr.lastIndex = std::max(lastIndex, kNewStrip);

    // A section that opens a strip gets no edges yet. That does no harm, since rebuild() draws
    // nothing that ends at it and the next section fills them in.
    if (curr.lastIndex != kNewStrip) {
        markSection& last = section(lastIndex);
        const Vec3 side = normalized(cross(curr.pos - last.pos, normal));
        curr.tangent = {side, 1};
        curr.posl = curr.pos + side * (width / 2);
        curr.posr = curr.pos - side * (width / 2);
        // A strip's first section has no direction of its own, and borrows the second's edge.
        if (last.lastIndex == kNewStrip) {
            last.tangent = curr.tangent;
            last.posl = curr.posl;
            last.posr = curr.posr;
        }
    }
    updated = true;
    // Hands back the number this section was stored under, not the next one.
    return numMarks++;
}

void Skidmarks::onLateFrame() {
    if (!updated) return;
    updated = false;
    if (const Handle<MeshRenderer> renderer = get<MeshRenderer>()) rebuild(*renderer->mesh());
}

// Takes a running number, not a slot, and it must not be negative: kNewStrip has to be ruled out
// before the call.
Skidmarks::markSection& Skidmarks::section(int number) {
    return skidmarks[number % skidmarks.size()];
}

void Skidmarks::rebuild(Mesh& mesh) {
    // With 300 marks and 256 slots, the numbers 44 to 299 are still stored. The fade climbs from 0
    // at 44 to 1 at 172, so a quad starting at 108 is drawn at half strength.
    const int overwritten = numMarks - maxMarks;
    const int atFullStrength = numMarks - maxMarks / 2;
    MarkQuads quads;
    for (int slot = 0; slot < std::min(numMarks, maxMarks); ++slot) {
        const markSection& curr = section(slot);
        // A quad needs both its ends. Once the earlier section's number is this old, its slot is
        // reused or about to be, and the quad would stretch to an unrelated mark.
        if (curr.lastIndex == kNewStrip || curr.lastIndex <= overwritten) continue;
        const float fade = inverseLerp(static_cast<float>(overwritten), static_cast<float>(atFullStrength),
                                       static_cast<float>(curr.lastIndex));
        quads.add(section(curr.lastIndex), curr, fade);
    }
    mesh.clear();
    mesh.setVertices(std::move(quads.vertices));
    mesh.setNormals(std::move(quads.normals));
    mesh.setTangents(std::move(quads.tangents));
    mesh.setTriangles(std::move(quads.triangles));
    mesh.setColors(std::move(quads.colors));
    mesh.setUvs(std::move(quads.uvs));
}

}  // namespace adeda

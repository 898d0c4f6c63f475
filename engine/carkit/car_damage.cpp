/*
 * Turns hard hits into dents by moving the vertices of the panels. The first hit that is strong
 * enough swaps the panels' shared meshes for copies, and later hits bend those copies further. The
 * originals wait in undamaged_, index for index with panels, as the rest shape for dent() and for
 * repair() to put back.
 */
#include "engine/carkit/car_damage.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace adeda {

ADEDA_COMPONENT(CarDamage);

namespace {

/// The share of a hit that another body deals: a fence panel leaves no mark.
float heftOf(Handle<Rigidbody> other, Handle<Rigidbody> own) {
    return other && own ? other->mass() / (other->mass() + own->mass()) : 1;
}

}  // namespace

void CarDamage::onContactBegin(const Collision& collision) {
    const ContactPoint& contact = collision.contacts.front();
    const float speed =
        dot(collision.relativeVelocity, contact.normal) * heftOf(collision.body, get<Rigidbody>());
    if (!enabled() || speed <= minImpactSpeed) return;
    if (!isDamaged()) takeOwnMeshes();
    // With the defaults, 20 m/s into something without a body pushes (20 - 7) * 0.008 = 0.104 m; a
    // body of equal mass halves the speed to 10 and the push to 0.024 m.
    const Vec3 push = contact.normal * ((speed - minImpactSpeed) * dentPerSpeed);
    for (std::size_t i = 0; i < std::min(panels.size(), undamaged_.size()); ++i) {
        if (panels[i] && undamaged_[i]) dent(*panels[i], *undamaged_[i], contact.point, push);
    }
}

void CarDamage::takeOwnMeshes() {
    for (const Handle<MeshRenderer> panel : panels) {
        // A missing panel still adds a null, or the later indices would slip.
        undamaged_.push_back(panel ? panel->sharedMesh : nullptr);
        if (undamaged_.back()) panel->sharedMesh = makeAsset<Mesh>(*panel->sharedMesh);
    }
}

void CarDamage::dent(MeshRenderer& panel, const Mesh& undamaged, Vec3 point, Vec3 push) const {
    point = panel.object().pointToLocal(point);
    push = panel.object().directionToLocal(push);
    std::vector<Vec3> vertices = panel.sharedMesh->vertices();
    for (std::size_t i = 0; i < std::min(vertices.size(), undamaged.vertices().size()); ++i) {
        const Vec3 rest = undamaged.vertices()[i];
        const float share = smoothStep(1, 0, distance(rest, point) / dentRadius);
        // The limit applies to the whole way from rest, so repeated hits cannot add up beyond
        // maxDent.
        vertices[i] = rest + clampLength(vertices[i] + push * share - rest, maxDent);
    }
    panel.sharedMesh->setVertices(std::move(vertices));
}

void CarDamage::repair() {
    for (std::size_t i = 0; i < std::min(panels.size(), undamaged_.size()); ++i) {
        if (panels[i]) panels[i]->sharedMesh = undamaged_[i];
    }
    // An empty list means undamaged, so the next hard hit takes new copies.
    undamaged_.clear();
}

}  // namespace adeda

/*
 * Makes the shapes and child objects from which packages and mission markers are put together.
 * Three functions return plain shapes, which callers can scale, move and add up. The other two
 * turn a finished shape into a scene object: one as a see-through light without a shadow, one as a
 * solid thing that spins.
 */
#include "content/missions/looks.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/scenery/rotate_me.h"

namespace adeda::content {

Shape parcel(Color paper, Color ribbon) {
    const Shape wrapped = bevelBox(0.92f, 0.8f, 0.92f, 0.04f).at(0, -0.06f, 0).painted(paper) +
                          bevelBox(1, 0.22f, 1, 0.04f).at(0, 0.34f, 0).painted(lighter(paper, 0.15f));
    // The ribbon is 0.02 longer than the paper under it (0.94 against 0.92, 1.02 against 1), so it
    // stands 0.01 proud at either end and doesn't flicker against the surface.
    const Shape band = box(0.2f, 0.82f, 0.94f).at(0, -0.06f, 0) + box(0.2f, 0.24f, 1.02f).at(0, 0.34f, 0);
    const Shape loop = torus(0.15f, 0.06f, 7, 4).scaled(1.3f, 1.6f, 1).turned(90, 0, 0).turned(0, 0, 25);
    const Shape bow = loop.at(0.21f, 0.6f, 0).paired() + sphere(0.1f, 6).at(0, 0.5f, 0);
    return wrapped + (band + band.turned(0, 90, 0) + bow).painted(ribbon);
}

// Only the corners of the middle ring get any opacity. For a height of 30 the rings lie at 0, 6
// and 30, and just 6 falls between 0 and 15, so the light fades from there both down to the ground
// and up to the tip.
Shape beacon(Color color, float radius, float height) {
    const Shape column = lathe({{radius, 0}, {radius, height / 5}, {radius * 0.6f, height}}, 8);
    return column.paintedBy([&](const Corner& corner) {
        const bool isBrightest = corner.position.y > 0 && corner.position.y < height / 2;
        return color.withAlpha(isBrightest ? 0.38f : 0);
    });
}

Shape halo(Color color, float radius, float width) {
    constexpr int kSides = 24;
    constexpr float kLift = 0.2f;  // clear of kerbs and the bumps in a lawn
    // The second circle cuts the hole, so width is measured inwards from radius and has to stay
    // below it.
    const Shape ring = polygon(std::vector{circle({}, radius, kSides), circle({}, radius - width, kSides)});
    return ring.turned(90, 0, 0).at(kUp * kLift).painted(color.withAlpha(0.75f));
}

Handle<SceneObject> addLight(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                             float seenFrom) {
    const Handle<SceneObject> light = addShape(parent, name, shape, materials::veil());
    light->get<MeshRenderer>()->castShadows = false;
    light->get<MeshRenderer>()->drawDistance = seenFrom;
    return light;
}

Handle<SceneObject> addSpinner(Handle<SceneObject> parent, const std::string& name, const Shape& shape,
                               Vec3 position, float seenFrom) {
    // Half lit from within, so that it keeps its colour in the shade of the towers.
    static const Ref<Material> luminous = Material::make("Glow", kWhite);
    const Handle<SceneObject> spinner = addShape(parent, name, shape.shiny(0.55f), luminous, position);
    spinner->get<MeshRenderer>()->drawDistance = seenFrom;
    spinner->add<RotateMe>()->spinnyVec = kUp * 90.0f;
    return spinner;
}

}  // namespace adeda::content

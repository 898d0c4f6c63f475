/*
 * Draws one shot on a device that the caller has already aimed, and can issue the same kinds of
 * draw early so that programs exist before they are needed. Drawing culls the items, turns the
 * rest into batches, and draws the opaque ones, the sky, the blended ones and the flares in turn.
 * Both ways build their uniforms alike, let the shadow maps add to them before the pass begins,
 * and end in the same batch routine. The shadow maps should be up to date before either runs,
 * since their state picks the programs.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/base/lists.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace adeda::render {
namespace {

constexpr float kCloudBandHeight = 45;  // degrees
constexpr float kDecalBias = -2;
/// A flare floats this share of its size toward the viewer, clear of its own lamp.
constexpr float kFlareLift = 0.3f;
/// The shaders' clock starts over after this many seconds, before a float grows too coarse for it.
constexpr double kClockPeriod = 10000;

/// A sun that moves would otherwise be rehearsed in every frame.
constexpr std::size_t kMostRehearsals = 12;

Ref<Mesh> makeSkyDome() {
    constexpr Mesh::Index kSides = 48;
    constexpr float kElevations[] = {-90, -30, 0, 9, 18, 27, 36, 45, 65, 90};
    std::vector<Vec3> directions;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;
    for (const float elevation : kElevations) {
        // Each ring has 49 vertices, not 48: the last lies exactly on the first but has u = 2
        // where that has 0, so the picture runs twice round without a squeezed strip at the seam.
        for (Mesh::Index side = 0; side <= kSides; ++side) {
            const auto here = static_cast<Mesh::Index>(directions.size());
            const float around = static_cast<float>(side) / kSides;
            directions.push_back(fromEuler(-elevation, side == kSides ? 0 : around * 360, 0) * kForward);
            // v is 0 at the horizon and 1 at 45 degrees, which has a ring of its own; straight up
            // it is 2.
            uvs.emplace_back(around * 2, elevation / kCloudBandHeight);
            // The first vertex of a ring and the whole lowest ring have nothing to join. Vertex 50
            // closes the first quad: below is 1, so the corners are 0, 49, 50 and 1.
            if (side == 0 || here <= kSides) continue;
            const Mesh::Index below = here - kSides - 1;
            triangles.insert(triangles.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    Ref<Mesh> dome = makeAsset<Mesh>();
    dome->setVertices(std::move(directions));
    dome->setUvs(std::move(uvs));
    dome->setTriangles(std::move(triangles));
    return dome;
}

/// A hot core in a soft halo, crossed by a level ray.
Ref<Material> makeFlareMaterial() {
    constexpr int kSize = 64;
    const Ref<Texture> glare = makeAsset<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f;
            // Nought outside the circle that touches the edges, so the square outline of the
            // sprite cannot show.
            const float inward = clamp01(1 - length(point));
            // Above nought only where |y| < 1/9, which is the middle 8 of the 64 rows.
            const float ray = inward * square(clamp01(1 - std::abs(point.y) * 9));
            glare->setPixel(x, y,
                            kWhite.withAlpha(0.55f * square(inward) + std::pow(inward, 6.0f) + 0.5f * ray));
        }
    }
    return Material::make("Unlit/Additive", kWhite, glare);
}

PassUniforms uniformsOf(const Shot& shot) {
    // A shot has no air by default, so the caller must set it, with or without a sky.
    const Air& air = *shot.air;
    const Rect& area = shot.area;
    // pixelToUnit places a pixel within the area: with x = 100 and width = 400, pixel 300 becomes
    // 300/400 - 100/400 = 0.5.
    PassUniforms uniforms{
        .worldToClip = shot.view.viewToClip * shot.view.worldToView,
        .eyeAndTime = {shot.view.eye, std::fmod(time::now(), kClockPeriod)},
        .lighting = {{shot.toSun, 0},
                     shot.sunColor,
                     air.skyLight,
                     air.groundLight,
                     air.zenith,
                     air.lowSky,
                     air.horizon},
        .pixelToUnit = {1 / area.width, 1 / area.height, -area.x / area.width, -area.y / area.height}};
    if (shot.fogEnd > 0) {
        // The start keeps its proportion to the end. Air with fog from 100 to 400 and a shot
        // ending at 200 give a start of 50 and a depth of 150, so depth / 150 - 1/3 runs from 0 at
        // 50 to 1 at 200.
        const float start = air.fogStart * shot.fogEnd / air.fogEnd;
        // The floor avoids a division by zero where fog starts and ends at one distance.
        const float depth = std::max(shot.fogEnd - start, 1e-3f);
        uniforms.fogScaleAndOffset = {1 / depth, -start / depth, 0, 0};
    }
    return uniforms;
}

}  // namespace

ScenePass::ScenePass(Device& device, ShadowMaps& shadows)
    : device_(device), shadows_(shadows), skyDome_(makeSkyDome()), flareMaterial_(makeFlareMaterial()) {}

void ScenePass::draw(const Shot& shot, const std::vector<Selection::Item>& items) {
    PassUniforms uniforms = uniformsOf(shot);
    const Frustum frustum(uniforms.worldToClip);
    visible_.clear();
    std::ranges::copy_if(items, std::back_inserter(visible_),
                         [&frustum](const Selection::Item& item) { return frustum.touches(item.bounds); });
    list_.build(visible_, shot.view);

    // Writes the shadow matrices into the uniforms, so it must come before beginPass is given
    // them.
    shadows_.bind(uniforms);
    device_.beginPass(uniforms);
    device_.leaveOutPatchesTurnedAway(!shot.view.orthographic);
    device_.load(list_);
    // Switched back at once, so that the setting does not reach the flares' load or another pass.
    device_.leaveOutPatchesTurnedAway(false);
    const auto drawBatches = [&](bool opaque) {
        for (const DrawList::Batch& batch : list_.batches()) {
            if ((batch.material->renderQueue <= render_queue::kLastOpaque) != opaque) continue;
            drawBatch(batch, shot.view, batch.receivesShadows && shadows_.mayFallOn(batch.bounds));
        }
    };
    drawBatches(true);
    // Writes no depth, so blended things drawn after it are not hidden by the dome.
    if (shot.hasSky) drawSky(*shot.air);
    drawBatches(false);
    drawFlares(shot, frustum);
}

void ScenePass::rehearse(const Shot& shot) {
    PassUniforms uniforms = uniformsOf(shot);
    // Whatever changes the set of programs belongs in this key: the shadow flags decide below
    // between plain and shadowed draws.
    const std::tuple occasion{scene::currentName(), uniforms.lighting, shadows_.areDrawn(),
                              shadows_.coverEverything()};
    if (holds(rehearsed_, occasion)) {
        // A known occasion is rehearsed again if the device no longer keeps its programs, without
        // being recorded twice.
        if (device_.keepsProgramsFor(uniforms.lighting)) return;
    } else {
        if (rehearsed_.size() >= kMostRehearsals) return;
        rehearsed_.push_back(occasion);
    }

    // Vehicles come into a scene later, and receive shadows.
    std::vector<Uses> uses{{flareMaterial_, false, true},
                           {Material::make("Glossy"), true, false},
                           {Material::make("Glass"), true, false}};
    // Inactive renderers count too, as they may be switched on later.
    for (const Handle<Renderer>& renderer : scene::findComponents<Renderer>(Inactive::Include)) {
        const Ref<Material>& material = renderer->sharedMaterial;
        if (!material || !(shot.layers & maskOf(renderer->object().layer()))) continue;
        auto use = std::ranges::find(uses, material, &Uses::material);
        if (use == uses.end()) use = uses.insert(use, {material, false, false});
        (renderer->receiveShadows ? use->receivesShadows : use->refusesShadows) = true;
    }
    flares_.clear();
    // All corners fall on one point, so the draws below cover no pixels but still go through
    // program and state setup.
    flares_.addSprite(kZero, kZero, kZero, kClear);
    shadows_.bind(uniforms);
    device_.beginPass(uniforms);
    device_.load(flares_);
    const bool areDrawn = shadows_.areDrawn();
    for (const Uses& use : uses) {
        const bool drawsShadowed = areDrawn && use.receivesShadows;
        // A receiver needs the plain program unless the far map covers everything. With only a
        // near map it needs both, as batches outside that map are drawn plain.
        const bool drawsPlain =
            use.refusesShadows || (use.receivesShadows && !(areDrawn && shadows_.coverEverything()));
        for (const bool shadowed : {false, true}) {
            if (shadowed ? !drawsShadowed : !drawsPlain) continue;
            drawBatch({.material = use.material.get(), .count = countOf(flares_.indices)}, shot.view,
                      shadowed);
        }
    }
}

void ScenePass::drawBatch(const DrawList::Batch& batch, const View& view, bool shadowed) {
    const Material& material = *batch.material;
    Features features = material.shader().features();
    // Unlit materials have no shadowed variant, whatever the caller asks.
    if ((features & Shader::kLit) && shadowed) features |= kShadowed;
    // Two mirrorings cancel out: an inside-out batch in an inside-out view has its usual winding.
    device_.setState(material.state, batch.insideOut != view.insideOut);
    // Set for each batch, so that a decal's bias does not carry over to the next.
    device_.setDepthBias(features & Shader::kDecal ? kDecalBias : 0);
    // Being a decal alters only the bias, so the flag is dropped rather than asking for another
    // program.
    device_.use(glsl::kSurface, features & ~Shader::kDecal, material);
    device_.draw(batch);
}

void ScenePass::drawSky(const Air& air) {
    device_.setState({.cull = Cull::Off, .writesDepth = 0});
    // The last opaque batch may have been a decal.
    device_.setDepthBias(0);
    if (air.clouds) device_.bind(TextureUnit::Main, *air.clouds);
    device_.use(glsl::kSky, air.clouds ? kTextured : 0);
    device_.draw(*skyDome_);
}

void ScenePass::drawFlares(const Shot& shot, const Frustum& frustum) {
    const View& view = shot.view;
    flares_.clear();
    for (const LensFlare* flare : LensFlare::running()) {
        if (flare->brightness <= 0 || !(shot.layers & maskOf(flare->object().layer()))) continue;
        const Vec3 lamp = flare->object().position();
        // Size and alpha both go with the root of brightness: at 0.25, a flare of size 2 is drawn
        // 1 across at half alpha.
        const float size = flare->size * std::sqrt(flare->brightness);
        if (!frustum.touches(Bounds::around(lamp, Vec3(size)))) continue;
        flares_.addSprite(lamp + view.toViewer(lamp) * (size * kFlareLift), view.right * (size / 2),
                          view.up * (size / 2), flare->color.withAlpha(std::sqrt(flare->brightness)));
    }
    if (flares_.indices.empty()) return;
    device_.load(flares_);
    drawBatch({.material = flareMaterial_.get(), .count = countOf(flares_.indices)}, view, false);
}

}  // namespace adeda::render

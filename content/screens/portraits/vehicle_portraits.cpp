/*
 * Draws a small picture of each vehicle's model on the CPU and saves it as a texture asset. A
 * model is flattened into shaded triangles in the viewer's space, scaled to fit the picture, and
 * then rasterised triangle by triangle against one depth buffer. The order is fixed: the fit needs
 * all the triangles to find their bounds, and the rasteriser expects positions that are already
 * pixels inside the picture. The recipe at the end runs this for the whole list of models, whose
 * order gives the ids.
 */
#include "content/screens/portraits/vehicle_portraits.h"

#include "content/recipe.h"
#include "content/vehicles/models/vehicle_model.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace adeda::content {
namespace {

// Gives 504 by 264 pixels for the 168 by 88 units of kPortraitSize.
constexpr float kPixelsPerUnit = 3;
// The light runs from 0.66 on surfaces turned away from the sun to 0.66 + 0.46 = 1.12 on those
// that face it squarely.
constexpr float kShadeLight = 0.66f;
constexpr float kSunLight = 0.46f;

struct ShadedCorner {
    Vec3 position;  ///< as the viewer sees it: X right, Y up, Z away
    Color color;
};
using Triangle = std::array<ShadedCorner, 3>;

std::vector<Piece> outerPieces(const VehicleModel& model) {
    std::vector<Piece> pieces = model.body;
    for (const WheelModel& wheel : model.wheels) pieces.push_back(wheel.piece);
    for (const BreakablePiece& part : model.breakables) pieces.push_back(part.piece);
    for (const AxlePiece& axle : model.axles) pieces.push_back(axle.piece);
    if (model.bike)
        pieces.insert(pieces.end(), {model.bike->handlebar, model.bike->frontFork, model.bike->swingArm});
    // Must come after the last insertion: viewOf dereferences the mesh of what is returned here
    // without a check.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.mesh; });
    return pieces;
}

// From the front quarter, and a little above.
std::vector<Triangle> viewOf(const VehicleModel& model) {
    // The right-hand rotation acts first: the model is turned about the vertical, then tipped. A
    // bike is turned by 14 degrees less than the others.
    const Quat view = fromEuler(-14, 0, 0) * fromEuler(0, model.bike ? 108 : 122, 0);
    // In the viewer's space, like the normals it is compared with, so the light comes from the
    // same side in each portrait: from the right, above and in front.
    const Vec3 toSun = normalized(Vec3{0.3f, 0.8f, -0.55f});
    std::vector<Triangle> triangles;
    for (const Piece& piece : outerPieces(model)) {
        const Mesh& mesh = *piece.mesh;
        const auto corner = [&](std::size_t index) {
            const Mesh::Index vertex = mesh.triangles()[index];
            // Clamped at zero, so that a surface facing away keeps the shade light and gets no
            // darker.
            const float sun = std::max(dot(view * piece.rotation * mesh.normals()[vertex], toSun), 0.0f);
            return ShadedCorner{view * (piece.position + piece.rotation * mesh.vertices()[vertex]),
                                mesh.colors()[vertex].toColor().shaded(kShadeLight + kSunLight * sun)};
        };
        // Three indices make a triangle. Corners are copied out, not shared, so that fitInto can
        // move each one exactly once.
        for (std::size_t i = 0; i < mesh.triangles().size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
}

void fitInto(std::vector<Triangle>& triangles, Vec2 pixels) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const ShadedCorner& corner : triangle) bounds.add(corner.position);
    }
    // The tighter side decides, which keeps the proportions, and 0.92 leaves a margin. Bounds of
    // 10 by 4 units in 504 by 264 pixels allow 50.4 and 66 pixels per unit, so the scale is 0.92 *
    // 50.4, about 46.4. The margin also keeps rasterise inside the picture, as it checks no
    // borders itself.
    const float scale = 0.92f * std::min(pixels.x / bounds.size().x, pixels.y / bounds.size().y);
    for (Triangle& triangle : triangles) {
        for (ShadedCorner& corner : triangle)
            corner.position = (corner.position - bounds.centre()) * scale + Vec3{pixels / 2.0f, 0};
    }
}

float signedArea(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the area of the triangle, positive when a, b, c run anticlockwise with Y up. (0,0),
    // (4,0), (0,2) give 4 * 2 - 0 * 0 = 8.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void rasterise(const Triangle& triangle, Texture& picture, std::vector<float>& depths) {
    const auto& [a, b, c] = triangle;
    const float area = signedArea(a.position, b.position, c.position);
    // Front faces run clockwise and so have a negative area. Triangles seen edge-on, with area 0,
    // go too, which keeps the division below from dividing by zero.
    if (area >= 0) return;  // faces away
    const glm::ivec2 low = glm::min(glm::min(a.position, b.position), c.position);
    const glm::ivec2 high = glm::max(glm::max(a.position, b.position), c.position);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p = Vec2{x, y} + 0.5f;
            // The weights of the three corners at the pixel's centre, which add up to 1. Inside
            // the triangle the partial areas are negative like `area`, so the shares come out
            // positive; at corner a they are 1, 0, 0.
            const Vec3 share =
                Vec3{signedArea(p, b.position, c.position), signedArea(a.position, p, c.position),
                     signedArea(a.position, b.position, p)} /
                area;
            // Plain linear mixing is exact here, because the view has no perspective.
            const float depth = dot(share, Vec3{a.position.z, b.position.z, c.position.z});
            float& nearest = depths[y * picture.width() + x];
            // A share of exactly 0 still counts as inside, so triangles with a common edge leave
            // no gap. Z points away from the viewer, so the smaller depth wins; at equal depth the
            // later triangle does.
            if (std::min({share.x, share.y, share.z}) < 0 || depth > nearest) continue;
            nearest = depth;
            const auto mixed = [&](float Color::*channel) {
                return dot(share, Vec3{a.color.*channel, b.color.*channel, c.color.*channel});
            };
            picture.setPixel(x, y, Color{mixed(&Color::r), mixed(&Color::g), mixed(&Color::b)});
        }
    }
}

// Drawn at full size, for the largest screens; on the others the mip-maps smooth its edges.
Ref<Texture> portraitOf(const VehicleModel& model) {
    const glm::ivec2 pixels = kPortraitSize * kPixelsPerUnit;
    Ref<Texture> picture = makeAsset<Texture>(pixels.x, pixels.y, Color::hex(0x1A2252, 0));
    // Infinity stands for nothing drawn yet, so the first triangle to reach a pixel is accepted.
    // Pixels that none reaches keep the starting colour.
    std::vector<float> depths(picture->pixels().size(), INFINITY);
    std::vector<Triangle> triangles = viewOf(model);
    fitInto(triangles, pixels);
    for (const Triangle& triangle : triangles) rasterise(triangle, *picture, depths);
    picture->wrap = Texture::Wrap::Clamp;
    picture->keepsFullDetail = true;
    return picture;
}

}  // namespace

ADEDA_RECIPE(vehiclePortraits) {
    // Functions, not models, so each model is built when its turn comes. The index is the
    // vehicle's id, so the order must match kVehicleNames: 1 is the sport bike in both.
    VehicleModel (*const models[kPortraitCount])() = {
        rallyHatchModel, sportBikeModel, muscleCarModel,    pickupModel,  policeCarModel, convertibleModel,
        policeBikeModel, hotRodModel,    monsterTruckModel, chopperModel, flyingCarModel, supercarModel};
    for (int id = 0; id < kPortraitCount; ++id) saveAsset(portraitName(id), portraitOf(models[id]()));
}

}  // namespace adeda::content

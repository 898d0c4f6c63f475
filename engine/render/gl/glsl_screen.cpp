// The shaders that work in screen space.
#include "engine/render/gl/glsl.h"

namespace adeda::render::glsl {

const Source kOverlay{.shared = R"(
VARYING vec4 vColor;
VARYING vec3 vUvAndEdge;
)",
                      .vertex = R"(
void main() {
    gl_Position = vec4(position.xy * pixelToUnit.xy * 2.0 - 1.0, 0.0, 1.0);
    vColor = color;
    vUvAndEdge = vec3(uv, position.z);
}
)",
                      .fragment = R"(
uniform sampler2D mainTexture;

void main() {
    pixel = vColor;
#if defined(DISTANCE_FIELD)
    float field = texture(mainTexture, vUvAndEdge.xy).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    pixel.a *= saturate((field - vUvAndEdge.z) / perPixel * 0.85 + 0.5);
#elif defined(TEXTURED)
    // Biased to the larger mip-map, as a flat picture should never be enlarged from a smaller one.
    pixel *= texture(mainTexture, vUvAndEdge.xy, -0.5);
#endif
}
)"};

// Finds which way an edge runs from the brightness of the four diagonal neighbours, and blurs along it only.
// A graphics card's picture is smooth already, and is just copied.
const Source kEdgeSmoothing{.vertex = R"(
void main() {
    gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
}
)",
                            .fragment = R"(
uniform sampler2D mainTexture;

float brightnessAt(int right, int up) {
    vec3 color = texelFetch(mainTexture, ivec2(gl_FragCoord.xy) + ivec2(right, up), 0).rgb;
    return color.r * 0.4 + color.g * 0.6;
}

void main() {
#ifdef SOFTWARE
    float rising = brightnessAt(1, 1) - brightnessAt(-1, -1);
    float falling = brightnessAt(-1, 1) - brightnessAt(1, -1);
    vec2 along = vec2(rising + falling, falling - rising);
    // The nearer an edge is to level or upright, the longer are its steps.
    along /= max(abs(along.x), abs(along.y)) * 0.9 + min(abs(along.x), abs(along.y)) * 1.5 + 0.05;
    vec2 reach = along * 0.75 * pixelToUnit.xy;
    vec2 centre = gl_FragCoord.xy * pixelToUnit.xy;
    pixel = vec4(textureLod(mainTexture, centre - reach, 0.0).rgb + textureLod(mainTexture, centre + reach, 0.0).rgb, 2.0) * 0.5;
#else
    pixel = vec4(texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0);
#endif
}
)"};

}  // namespace adeda::render::glsl

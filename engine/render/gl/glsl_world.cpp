// The world's shaders. They must also be quick on a software rasteriser, where every value that passes from
// vertex to fragment is paid for on each triangle by the one thread that feeds all the others. So few are
// passed, packed.
#include "engine/render/gl/glsl.h"

namespace adeda::render::glsl {

// Every member is a mat4 or a vec4, so std140 puts no padding between them; a change of order here
// must be matched where the buffer is filled. The precision lines are needed because GLSL ES has
// no default for sampler2DArrayShadow, nor for float in a fragment shader. A specialised fragment
// shader defines macros for toSun and the colours after this block, so those members keep their
// place but go unread. farShadowScale and farShadowOffset turn near map coordinates into far ones:
// a scale of 0.25 with an offset of 0.375 takes u = 1 to 0.625.
const std::string_view kPassBlock = R"(
precision highp float;
precision highp sampler2DArrayShadow;

layout(std140) uniform Pass {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 farShadowScale;   // x: from the near map's u and v to the far one's
    vec4 farShadowOffset;  // then u, v, layer (0 for no far map) and depth
    vec4 eyeAndTime;
    vec4 toSun;
    vec4 sunColor;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 lowSky;
    vec4 horizon;
    vec4 fogScaleAndOffset;
    vec4 pixelToUnit;      // scale, offset
};
)";

// skyColor blends in two steps. At or below elevation 0 it is the horizon's colour; at 0.1, low is
// 0.42 and the blend 0.42 * 1.58, about 0.66 of the way to lowSky. The zenith starts to show at
// about 0.12 and has replaced the rest by about 0.64. Sky and fog both use it, so distant things
// fade into the sky behind them. toWorldX, toWorldY and toWorldZ are the rows of a matrix: a w of
// 1 in toWorld applies its translation, for positions, and 0 leaves it out, for normals.
const std::string_view kPrelude = R"(
#define saturate(x) clamp(x, 0.0, 1.0)

// `elevation` is the y of a unit direction.
vec3 skyColor(float elevation) {
    float low = saturate(elevation * 4.2);
    return mix(mix(horizon.rgb, lowSky.rgb, low * (2.0 - low)), zenith.rgb, saturate(elevation * 1.9 - 0.22));
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 toWorldX;
layout(location = 5) in vec4 toWorldY;
layout(location = 6) in vec4 toWorldZ;

vec3 toWorld(vec4 v) {
    return vec3(dot(toWorldX, v), dot(toWorldY, v), dot(toWorldZ, v));
}
#else
out vec4 pixel;
#endif
)";

const Source kSurface{.shared = R"(
VARYING vec4 vColor;
VARYING vec4 vLight;  // sun, sky, fog, elevation
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef GLOSSY
VARYING vec3 vNormal;
#endif
#if defined(GLOSSY) || defined(WATER)
VARYING vec3 vFromEye;
#endif
)",
                      .vertex = R"(
uniform vec4 materialColor;
uniform vec4 textureScaleAndOffset;

void main() {
    vec3 world = toWorld(vec4(position, 1.0));
    vec3 scaleSquared = toWorldX.xyz * toWorldX.xyz + toWorldY.xyz * toWorldY.xyz + toWorldZ.xyz * toWorldZ.xyz;
    vec3 facing = normalize(toWorld(vec4(normal.xyz / scaleSquared, 0.0)));
    vec3 fromEye = world - eyeAndTime.xyz;
    gl_Position = worldToClip * vec4(world, 1.0);

    vColor = color * materialColor;
    // A low sun would leave the ground dull, so its light is let round further than it truly goes.
    float sun = saturate(dot(facing, toSun.xyz));
    vLight = vec4(sun * (1.75 - 0.75 * sun), facing.y * 0.5 + 0.5,
                  gl_Position.w * fogScaleAndOffset.x + fogScaleAndOffset.y, normalize(fromEye).y);
#ifdef SHADOWED
    vShadow = (worldToShadow * vec4(world + facing * 0.05, 1.0)).xyz;
#endif
#ifdef TEXTURED
    vUv = uv * textureScaleAndOffset.xy + textureScaleAndOffset.zw;
#endif
#ifdef GLOSSY
    vNormal = facing;
#endif
#if defined(GLOSSY) || defined(WATER)
    vFromEye = fromEye;
#endif
}
)",
                      .fragment = R"(
uniform vec4 emissionAndGloss;
uniform sampler2D mainTexture;
uniform sampler2D reflection;
uniform sampler2DArrayShadow shadowMaps;

// One look-up, in the near map where that reaches and in the far one elsewhere, fading out at the edge of that.
float unshadowed() {
#ifdef SHADOWED
    vec2 fromCentre = abs(vShadow.xy - 0.5);
    float isFar = step(0.498, max(fromCentre.x, fromCentre.y));
    vec4 point = vec4(vShadow.xy, 0.0, vShadow.z);
    point += isFar * (vec4(point.xy * (farShadowScale.x - 1.0), 0.0, 0.0) + farShadowOffset);
    fromCentre = abs(point.xy - 0.5);
    float strength = saturate((0.5 - max(fromCentre.x, fromCentre.y)) * 14.0 + (1.0 - isFar) * farShadowOffset.z);
    return mix(1.0, texture(shadowMaps, point), strength);
#else
    return 1.0;
#endif
}

#ifdef TEXTURED
vec4 texel() {
#ifdef SOFTWARE
    // Anisotropic filtering is too dear here. A mip-map chosen nearer the sharp axis keeps road markings visible.
    vec2 size = vec2(textureSize(mainTexture, 0));
    vec2 alongX = dFdx(vUv) * size;
    vec2 alongY = dFdy(vUv) * size;
    float area = abs(alongX.x * alongY.y - alongX.y * alongY.x);
    return textureLod(mainTexture, vUv, 0.5 * log2(area + 1e-6));
#else
    return texture(mainTexture, vUv);
#endif
}
#endif

#if defined(GLOSSY) || defined(WATER)
// Lays the sky and the sun's highlight over a surface, and thickens it where they show.
vec4 polished(vec4 surface, vec3 facing, float gloss, float sunlit) {
    vec3 ray = normalize(vFromEye);
    vec3 bounced = reflect(ray, facing);
    float grazing = saturate(1.0 + dot(ray, facing));
    float mirrored = gloss * (0.07 + 0.5 * grazing * grazing * grazing);
    vec3 surroundings = mix(groundLight.rgb * 0.45, skyColor(bounced.y), saturate(bounced.y * 12.0 + 0.6));
    float glint = saturate(dot(bounced, toSun.xyz) * 9.0 - 8.0);
    glint *= glint * glint * gloss * sunlit;
    return vec4(mix(surface.rgb, surroundings, mirrored) + sunColor.rgb * glint, saturate(surface.a + mirrored + glint));
}
#endif

#ifdef WATER
// Like a sine of period 1, but cheaper.
vec4 wave(vec4 phase) {
    vec4 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec2 rippleSlope() {
    const vec4 eastward = vec4(0.071, -0.047, 0.19, -0.11);
    const vec4 northward = vec4(0.037, 0.103, -0.13, -0.29);
    vec2 place = vFromEye.xz + eyeAndTime.xz;
    vec4 phase = place.x * eastward + place.y * northward + eyeAndTime.w * vec4(0.17, 0.23, 0.37, 0.43);
    vec4 slope = wave(phase + 0.22 * wave(phase.yxxy * 0.53));
    // Far ripples are finer than the pixels.
    float calm = 1.0 / (1.0 + dot(vFromEye, vFromEye) * 0.00008);
    return vec2(dot(slope, vec4(0.5, -0.3, 0.3, -0.1)), dot(slope, vec4(0.25, 0.5, -0.2, -0.3))) * calm;
}
#endif

void main() {
    vec4 surface = vColor;
#ifdef TEXTURED
    surface *= texel();
#endif
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
#endif

#ifdef LIT
    float sunlit = unshadowed();
    vec3 light = mix(groundLight.rgb, skyLight.rgb, vLight.y) + sunColor.rgb * (vLight.x * sunlit);
#ifdef EMISSIVE
    light += emissionAndGloss.rgb;
#endif
#ifdef GLOWING
    light = mix(vec3(1.15), light, vColor.a);
#endif
    surface.rgb *= light;
#endif

#ifdef BLENDED
    float gloss = emissionAndGloss.a;
#else
    float gloss = emissionAndGloss.a * surface.a;
#endif
#if defined(GLOSSY)
    surface = polished(surface, normalize(vNormal), gloss, sunlit);
#elif defined(WATER)
    vec2 slope = rippleSlope();
    surface.rgb *= 1.0 + 0.07 * slope.x + 0.3 * saturate((slope.x + slope.y - 0.95) * 6.0);
    surface = polished(surface, normalize(vec3(slope.x * 0.09, 1.0, slope.y * 0.09)), gloss, sunlit);
#elif defined(MIRROR)
    vec2 seenAt = gl_FragCoord.xy * pixelToUnit.xy + pixelToUnit.zw;
    surface.rgb = mix(surface.rgb, texture(reflection, seenAt).rgb, gloss);
#endif

#ifdef FOGGED
    float depth = saturate(vLight.z);
    float fog = depth * (0.3 + depth * (1.7 - depth));
#ifdef ADDITIVE
    surface.a *= 1.0 - fog;
#else
    surface.rgb = mix(surface.rgb, skyColor(vLight.w), fog);
#endif
#endif

#ifndef BLENDED
    surface.a = 1.0;
#endif
    pixel = surface;
}
)",
                      .readsLighting = true};

// Draws for depth alone: pixel is never written, and without CUTOUT the fragment stage does
// nothing, so neither texture nor uv is needed. CUTOUT drops a fragment below the same 0.5 as
// kSurface, but by the texture's alpha alone; vertex and material colours play no part.
// readsLighting stays false, so one variant serves every lighting.
const Source kShadowCaster{.shared = R"(
#ifdef CUTOUT
VARYING vec2 vUv;
#endif
)",
                           .vertex = R"(
uniform vec4 textureScaleAndOffset;

void main() {
    gl_Position = worldToClip * vec4(toWorld(vec4(position, 1.0)), 1.0);
#ifdef CUTOUT
    vUv = uv * textureScaleAndOffset.xy + textureScaleAndOffset.zw;
#endif
}
)",
                           .fragment = R"(
uniform sampler2D mainTexture;

void main() {
#ifdef CUTOUT
    if (texture(mainTexture, vUv).a < 0.5) discard;
#endif
}
)"};

// position serves as a direction: with w at 0 the translation in worldToClip drops out, so the sky
// stays centred on the eye. The halo begins where toward passes 0.8; at 0.9 it is 0.5 squared,
// 0.25, and tints the sky by about 8%. The disc goes from nothing at 0.9988 to full at 0.999. The
// clouds drift by adding time to u, which needs a texture that repeats; v is clamped because the
// same wrapping would blend the top edge with the bottom one.
const Source kSky{.shared = R"(
VARYING vec3 vDirection;
VARYING vec2 vUv;
)",
                  .vertex = R"(
void main() {
    // Just inside the far plane, so that all else is in front.
    vec4 clip = worldToClip * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999995, clip.w);
    vDirection = position;
    vUv = vec2(uv.x + eyeAndTime.w * 0.0011, uv.y);
}
)",
                  .fragment = R"(
uniform sampler2D mainTexture;

void main() {
    vec3 direction = normalize(vDirection);
    float toward = dot(direction, toSun.xyz);
    float halo = saturate(toward * 5.0 - 4.0);
    halo *= halo;
    float disc = saturate((toward - 0.9988) * 5000.0);
    vec3 sky = mix(skyColor(direction.y), vec3(1.0, 0.96, 0.84), saturate(halo * (0.3 + 0.45 * halo * halo * halo) + disc));
#ifdef TEXTURED
    vec4 cloud = textureLod(mainTexture, vec2(vUv.x, clamp(vUv.y, 0.01, 0.99)), 0.0);
    sky = mix(sky, cloud.rgb, cloud.a);
#endif
    pixel = vec4(sky, 1.0);
}
)",
                  .readsLighting = true};

}  // namespace adeda::render::glsl

/*
 * Holds the GLSL of the scene, shadow, sky, line, projector and full-screen passes as text that
 * ShaderProgram joins behind a version line and defines. Common supplies the uniforms, sky, fog
 * and tone functions that the lit, sky and line shaders call, so it must come before them in a
 * stage's list. Fragment sources without a precision line of their own also rely on it, as GLSL ES
 * has no default float precision there. The defines pick variants, and both stages of a program
 * need the same ones, or their inputs and outputs do not match.
 */
#include "engine/render/shader_sources.h"

namespace engine::detail::shaders {

// Sky colours are blended in sRGB and then squared, a cheap step to linear that the sqrt in Finish
// undoes. Linear fog with start 50, end 250 and max 0.8 gives 0.5 at distance 150 and stops at
// 0.8; in exponential mode uFog.y is a length scale instead, so fog reaches 0.63 that far past the
// start. Finish leaves light up to 0.7 alone and bends the rest: 1.0 becomes 0.7 + 0.3 / 1.78,
// about 0.87. The tint is mixed in after the sqrt, so it is an sRGB colour. Finish needs
// gl_FragCoord, hence the stage guard.
const ShaderSource Common{"common.glsl", R"glsl(
precision highp float;
precision highp int;

uniform vec3 uEye;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientDown;
uniform vec3 uAmbientUp;
uniform vec3 uAmbientBack;
uniform vec3 uSkyHorizon;     // sRGB
uniform vec3 uSkyMiddle;
uniform vec3 uSkyZenith;
uniform vec4 uFog;            // start, end, max density, mode (0 linear, 1 exponential, -1 off)
uniform vec3 uFogLow;
uniform vec3 uFogHigh;
uniform vec2 uScreenSize;
uniform vec4 uTint;
uniform float uVignette;

// Linear sky light along a direction.
vec3 SkyColor(vec3 direction) {
    float h = max(direction.y, 0.0);
    vec3 c = mix(uSkyHorizon, uSkyMiddle, smoothstep(0.0, 0.22, h));
    c = mix(c, uSkyZenith, smoothstep(0.1, 0.6, h));
    return c * c;
}

float FogAmount(float distance) {
    if (uFog.w < 0.0) return 0.0;
    float d = max(distance - uFog.x, 0.0);
    float f = uFog.w > 0.5 ? 1.0 - exp(-d / max(uFog.y, 1.0)) : d / max(uFog.y - uFog.x, 0.01);
    return min(f, uFog.z);
}

vec3 FogColor(float rayHeight) { return mix(uFogLow, uFogHigh, smoothstep(0.0, 0.1, rayHeight)); }

#ifdef FRAGMENT_STAGE
// Linear light to the sRGB-ish picture: soft shoulder, vignette, tint.
vec3 Finish(vec3 c) {
    c = max(c, 0.0);
    vec3 over = max(c - 0.7, 0.0);
    c = min(c, 0.7) + over / (1.0 + 2.6 * over);
    vec2 r = gl_FragCoord.xy / uScreenSize - 0.5;
    c *= 1.0 - uVignette * dot(r, r);
    c = sqrt(c);
    return mix(c, uTint.rgb, uTint.a);
}
#endif
)glsl"};

// Light is worked per vertex and split in two, because the shadow map may cut only vDirect. An
// instance matrix takes one location per column, so aModel fills 6 to 9 and aNormalMatrix 10 to
// 12. The water normal uses the swells' slopes, 0.08 * 0.45 = 0.036 and 0.05 * 0.63 = 0.0315,
// which must change with them. A point light of range 10 gives 0.5 * 0.5 = 0.25 of its strength at
// distance 5. PRELIT skips the gloss and point light blocks and takes only alpha from uColor. Fog
// dims both light parts and adds its own colour once, through added.
const ShaderSource LitVertex{"lit.vert", R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;

#ifdef INSTANCED
// One draw for many copies of a mesh: each copy's pose comes with it.
layout(location = 6) in mat4 aModel;
layout(location = 10) in mat3 aNormalMatrix;
#define MODEL aModel
#define NORMAL_MATRIX aNormalMatrix
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#define MODEL uModel
#define NORMAL_MATRIX uNormalMatrix
#endif
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;   // metres along the normal before looking up the shadow map
uniform vec4 uColor;
uniform vec4 uUvTransform;     // offset, scale
uniform float uGloss;
uniform float uEmission;
uniform vec4 uPointPosition[4];  // position, range
uniform vec4 uPointColor[4];
uniform int uPointCount;
uniform float uTime;
#ifdef SKINNED
uniform mat4 uBones[48];
#endif

// Software GL sets up every interpolated value of every triangle, so they are packed into as few
// vectors as each variant needs: without a texture the light that no shadow cuts is one sum.
out vec4 vLight;   // light no shadow cuts (rgb), alpha (a)
out vec3 vDirect;  // sunlight, cut by the shadow
#ifdef TEXTURED
out vec3 vAdded;   // gloss and fog, laid over the texture
out vec2 vUv;
#endif
#ifdef SHADOWS
out vec3 vShadow;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    // w stays 1: a weight sum a hair off 1 would otherwise scale the object's offset from the
    // world's origin, hundreds of metres on the street.
    local = vec4((skin * local).xyz, 1.0);
    normal = mat3(skin) * normal;
#endif
    vec3 world = (MODEL * local).xyz;
    vec3 n = normalize(NORMAL_MATRIX * normal);
#ifdef WATER
    // Two crossing swells; the normal follows their slope.
    float a = world.x * 0.45 + uTime * 1.1, b = world.z * 0.63 - uTime * 1.4;
    world.y += 0.08 * sin(a) + 0.05 * sin(b);
    n = normalize(vec3(-0.036 * cos(a), 1.0, -0.0315 * cos(b)));
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef PRELIT
    // A static batch: the colour holds the sky light and the normal's slot the sunlight, both baked.
    vec3 ambient = aColor.rgb;
    vDirect = aNormal;
    vec3 added = vec3(0.0);
    vec3 view = world - uEye;
    float distance = length(view);
    view /= max(distance, 0.0001);
    n = uSunDirection;  // the shadow look-up steps towards the sun instead of along the normal
#else
    vec3 albedo = aColor.rgb * clamp(uColor.rgb, 0.0, 1.0);
    float nl = dot(n, uSunDirection);
    vec3 sky = mix(uAmbientDown, uAmbientUp, n.y * 0.5 + 0.5) + uAmbientBack * max(-nl, 0.0);
    float sun = smoothstep(-0.02, 0.12, nl) * (0.22 + 0.78 * max(nl, 0.0));
    vec3 ambient = albedo * mix(sky, vec3(1.05), uEmission);
    vDirect = albedo * uSunColor * sun * (1.0 - uEmission);
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPosition[i].xyz - world;
        float d = length(toLight);
        float fall = clamp(1.0 - d / uPointPosition[i].w, 0.0, 1.0);
        ambient += albedo * uPointColor[i].rgb * fall * fall * max(dot(n, toLight / max(d, 0.001)), 0.0);
    }
#endif

    vec3 view = world - uEye;
    float distance = length(view);
    view /= max(distance, 0.0001);
    vec3 added = vec3(0.0);
#ifdef GLOSSY
    vec3 mirror = reflect(view, n);
    float rim = 1.0 - clamp(dot(-view, n), 0.0, 1.0);
    added = SkyColor(mirror) * uGloss * (0.035 + 0.3 * rim * rim * rim) * smoothstep(-0.3, 0.1, mirror.y);
    float glint = max(dot(mirror, uSunDirection), 0.0);
    glint *= glint;  // to the 24th power by squaring
    glint *= glint;
    glint *= glint;
    glint *= glint * glint;
    vDirect += vec3(1.0, 0.85, 0.6) * uGloss * 0.5 * glint;
#endif
#endif

    float fog = FogAmount(distance);
    vDirect *= 1.0 - fog;
    added = mix(added, FogColor(view.y), fog);
    float alpha = aColor.a * clamp(uColor.a, 0.0, 1.0);
#ifdef TEXTURED
    vLight = vec4(ambient * (1.0 - fog), alpha);
    vAdded = added;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
#else
    vLight = vec4(ambient * (1.0 - fog) + added, alpha);
#endif
#ifdef SHADOWS
    vShadow = (uShadowMatrix * vec4(world + n * uNormalOffset, 1.0)).xyz;
#endif
}
)glsl"};

// Only vDirect is multiplied by the shadow, so shaded places keep their ambient light. The small
// step subtracted from depth keeps a surface from shadowing itself. Near the map's border the
// shadow fades: 0.485 from the centre is halfway between 0.47 and 0.5, so at least half the sun
// gets through. Texture colours are squared to linear before lighting, and vAdded is laid on
// afterwards so that fog and gloss do not take the texture's colour. CUTOUT tests alpha first,
// which spares discarded pixels the rest of the work.
const ShaderSource LitFragment{"lit.frag", R"glsl(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;    // 1 / map size
uniform float uReceiveShadows;

in vec4 vLight;
in vec3 vDirect;
#ifdef TEXTURED
in vec3 vAdded;
in vec2 vUv;
#endif
#ifdef SHADOWS
in vec3 vShadow;
#endif
out vec4 fragColor;

float SunVisible() {
#ifdef SHADOWS
    vec3 s = vShadow - vec3(0.0, 0.0, 0.0002);
#ifdef SHADOW_TAPS4
    float e = 0.55 * uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, s + vec3(e, 0.5 * e, 0.0)) + texture(uShadowMap, s + vec3(-0.5 * e, e, 0.0)) +
                        texture(uShadowMap, s - vec3(e, 0.5 * e, 0.0)) + texture(uShadowMap, s + vec3(0.5 * e, -e, 0.0)));
#else
    float lit = texture(uShadowMap, s);
#endif
    // Past the map's edge everything is lit, faded so the border never shows as a line.
    lit = max(lit, smoothstep(0.47, 0.5, max(abs(s.x - 0.5), abs(s.y - 0.5))));
    return mix(1.0, lit, uReceiveShadows);
#else
    return 1.0;
#endif
}

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv, -0.7);
    float alpha = vLight.a * texel.a;
#else
    float alpha = vLight.a;
#endif
#ifdef CUTOUT
    if (alpha < 0.5) discard;
#endif
#ifdef TEXTURED
    vec3 c = texel.rgb * texel.rgb * (vLight.rgb + vDirect * SunVisible()) + vAdded;
#else
    vec3 c = vLight.rgb + vDirect * SunVisible();
#endif
    fragColor = vec4(Finish(c), alpha);
}
)glsl"};

// Places vertices as LitVertex does, with the same attribute locations, bone blend and w held at
// 1, so one mesh serves both passes and the shadow follows the drawn pose. A change to the
// skinning there has to be repeated here. uViewProjection is the light's matrix in this pass.
const ShaderSource ShadowVertex{"shadow.vert", R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
#ifdef INSTANCED
layout(location = 6) in mat4 aModel;
#define MODEL aModel
#else
uniform mat4 uModel;
#define MODEL uModel
#endif
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
void main() {
    vec4 local = vec4(aPosition, 1.0);
#ifdef SKINNED
    local = vec4(((uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                   uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w) * local).xyz, 1.0);
#endif
    gl_Position = uViewProjection * (MODEL * local);
}
)glsl"};

// GL writes depth without any help from the shader, and ES needs a fragment stage to link. Nothing
// is discarded, so whole triangles cast the shadow whatever their texture's alpha.
const ShaderSource ShadowFragment{"shadow.frag", R"glsl(
precision mediump float;
void main() {}
)glsl"};

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the screen without a vertex buffer. Depth lands at exactly 1, so against a buffer cleared
// to 1 the depth test must accept equal values. The direction is left unnormalised because only
// then does it interpolate correctly across the triangle; SkyFragment normalises it.
const ShaderSource SkyVertex{"sky.vert", R"glsl(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: only where nothing was drawn
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - uEye;
}
)glsl"};

// Dividing d.xz by d.y finds where the ray meets the cloud layer, so the d.y > 0.02 test also
// guards the division, and the fade up to 0.16 hides the stretched noise near the horizon. The
// three noise weights add up to 1, which keeps n within 0 to 1 and makes the cover threshold
// meaningful: uClouds = 0.5 starts clouds at n = 0.6 and makes them full at 0.65. Fog is strongest
// at the horizon, at half of uFog.z, and gone at d.y = 0.1.
const ShaderSource SkyFragment{"sky.frag", R"glsl(
uniform float uTime;
uniform float uClouds;    // cover, 0..1
uniform vec2 uWind;
in vec3 vDirection;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}

void main() {
    vec3 d = normalize(vDirection);
    vec3 c = SkyColor(d);
    if (d.y > 0.02 && uClouds > 0.0) {
        // A layer 900 m up, looked at through the ray; puffs are sharp-edged, lit on top.
        vec2 p = (d.xz / d.y * 900.0 + uWind * uTime) / 700.0;
        float n = Noise(p) * 0.55 + Noise(p * 2.3 + 7.1) * 0.3 + Noise(p * 5.1 + 3.7) * 0.15;
        float cover = smoothstep(1.0 - uClouds * 0.8, 1.05 - uClouds * 0.8, n);
        cover *= smoothstep(0.02, 0.16, d.y);
        float shade = smoothstep(0.55, 0.95, Noise(p * 2.3 + 7.1 + vec2(0.05, 0.09)) * 0.5 + n * 0.6);
        vec3 cloud = mix(vec3(0.62, 0.68, 0.82), vec3(1.05, 1.02, 0.98), shade);
        c = mix(c, cloud, cover);
    }
    float fog = uFog.w < 0.0 ? 0.0 : uFog.z * (1.0 - smoothstep(0.0, 0.1, d.y)) * 0.5;
    c = mix(c, FogColor(d.y), fog);
    fragColor = vec4(Finish(c), 1.0);
}
)glsl"};

// Vertices 0, 1 and 2 get vUv (0, 0), (2, 0) and (0, 2), which reach clip positions (-1, -1), (3,
// -1) and (-1, 3). The part on screen has vUv from 0 to 1. A single triangle has no diagonal seam
// where pixels would be shaded twice.
const ShaderSource ScreenVertex{"screen.vert", R"glsl(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)glsl"};

// Reads level 0 outright, so no mip level is ever chosen, and writes alpha 1 whatever the source
// holds.
const ShaderSource CopyFragment{"copy.frag", R"glsl(
precision mediump float;
uniform sampler2D uSource;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(textureLod(uSource, vUv, 0.0).rgb, 1.0); }
)glsl"};

// With a bright row above a dark one, nw = ne = 1 and sw = se = 0, along is (-2, 0): it runs along
// the edge, not across it. Divided by a damp of 0.0625 it is -32, clamped to -8, so the plain
// variant reads 2.7 pixels to either side. Neighbours are clamped to the picture because
// texelFetch outside it is undefined. The fetches use gl_FragCoord, so source and target must have
// the same size. A pixel is blended from a contrast of 0.05, or an eighth of the brightest value
// if that is more. WIDE drops its outer reads when they leave the local brightness range, a sign
// that they crossed another edge.
const ShaderSource FxaaFragment{"fxaa.frag", R"glsl(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 fragColor;

vec3 At(vec2 offset) { return textureLod(uSource, vUv + offset * uTexel, 0.0).rgb; }
// Whole-pixel neighbours need no filtering, which software GL charges for on every read.
vec3 Texel(ivec2 p) { return texelFetch(uSource, p, 0).rgb; }
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Finds the edge through the pixel from its four diagonal neighbours and blends along it; pixels
// with little contrast are left alone, so text and thin wires stay as sharp as they can. Software
// GL runs every line for every pixel and charges most for filtered reads, so the neighbours are
// whole-pixel fetches and only the blend along the edge filters.
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uSource, 0) - 1;
    ivec2 lo = max(p - 1, 0), hi = min(p + 1, last);
    vec3 centre = Texel(p);
    float lc = Luma(centre);
    float nw = Luma(Texel(ivec2(lo.x, hi.y))), ne = Luma(Texel(hi));
    float sw = Luma(Texel(lo)), se = Luma(Texel(ivec2(hi.x, lo.y)));
    float low = min(lc, min(min(nw, ne), min(sw, se)));
    float high = max(lc, max(max(nw, ne), max(sw, se)));
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float damp = max((nw + ne + sw + se) * 0.03125, 0.0078);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), -8.0, 8.0);
#ifdef WIDE
    vec3 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec3 wide = near * 0.5 + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float lw = Luma(wide);
    vec3 blended = lw < low || lw > high ? near : wide;
#else
    // Two reads a third of the way out along the edge, each blending two pixels by the filter.
    vec3 blended = 0.5 * (At(along * (-1.0 / 3.0)) + At(along * (1.0 / 3.0)));
#endif
    fragColor = vec4(high - low < max(0.05, high * 0.125) ? centre : blended, 1.0);
}
)glsl"};

const ShaderSource CrosshatchFragment{"crosshatch.frag", R"glsl(
precision highp float;
uniform sampler2D uSource;
uniform float _TimeX;
uniform float _Distortion;       // line width in pixels
uniform vec4 _ScreenResolution;
in vec2 vUv;
out vec4 fragColor;

// Ink strokes whose number grows with darkness, drawn over a paper-tinted copy of the picture.
void main() {
    vec3 c = textureLod(uSource, vUv, 0.0).rgb;
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    vec2 p = vUv * _ScreenResolution.xy;
    float w = max(_Distortion, 0.5);
    float wobble = sin(p.y * 0.05 + _TimeX * 3.0) * 1.5;
    float ink = 0.0;
    if (l < 0.8) ink = max(ink, step(mod(p.x + p.y + wobble, 10.0), w));
    if (l < 0.6) ink = max(ink, step(mod(p.x - p.y - wobble, 10.0), w));
    if (l < 0.4) ink = max(ink, step(mod(p.x + p.y - 5.0 + wobble, 10.0), w));
    if (l < 0.2) ink = max(ink, step(mod(p.x - p.y - 5.0 - wobble, 10.0), w));
    vec3 paper = mix(vec3(0.96, 0.93, 0.86), c, 0.35);
    fragColor = vec4(mix(paper, vec3(0.16, 0.14, 0.18), ink * 0.85), 1.0);
}
)glsl"};

// The position in the projector's clip space is passed on undivided. Dividing by w here would
// interpolate wrongly across large triangles, and ProjectorFragment needs the sign of w.
const ShaderSource ProjectorVertex{"projector.vert", R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uProjector;
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
out vec4 vProjected;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vProjected = uProjector * world;
}
)glsl"};

// A w of 0 or less lies behind the projector and must go before the division, which would mirror
// it into view. What remains outside the -1 to 1 box is dropped as well. Without a picture the
// shape is a round spot, full to radius 0.6, half at 0.8 and gone at 1; uPictured = 1 takes the
// picture's alpha instead and mixes its colour half and half with uColor. The sqrt brings linear
// uColor to the encoding of the finished frame. v is flipped because pictures are stored top row
// first.
const ShaderSource ProjectorFragment{"projector.frag", R"glsl(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uPictured;
uniform float uDarken;
in vec4 vProjected;
out vec4 fragColor;
void main() {
    if (vProjected.w <= 0.0) discard;
    vec3 p = vProjected.xyz / vProjected.w;
    if (any(greaterThan(abs(p), vec3(1.0)))) discard;
    vec2 uv = p.xy * 0.5 + 0.5;
    float spot = 1.0 - smoothstep(0.6, 1.0, length(p.xy));
    vec4 picture = texture(uTexture, vec2(uv.x, 1.0 - uv.y));
    float strength = uColor.a * mix(spot, picture.a, uPictured);
    vec3 c = mix(sqrt(clamp(uColor.rgb, 0.0, 1.0)), picture.rgb, uPictured * 0.5);
    fragColor = uDarken > 0.5 ? vec4(vec3(0.0), strength) : vec4(c, strength);
}
)glsl"};

// vUv goes through unscaled because LineFragment measures progress along its x, so a line's mesh
// must run from 0 at its start to 1 at its end.
const ShaderSource LineVertex{"line.vert", R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uColor;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vColor = aColor * uColor;
    vUv = aUv;
}
)glsl"};

// _Progress = 0.25 keeps the first quarter of the line. The texture is squared to linear before it
// meets the linear vertex colour, and Finish encodes the product again; alpha is not converted.
const ShaderSource LineFragment{"line.frag", R"glsl(
uniform sampler2D uTexture;
uniform float _Progress;   // 0 shows nothing of the line, 1 all of it
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    if (vUv.x > _Progress) discard;
    vec4 t = texture(uTexture, vUv);
    vec4 c = vColor * vec4(t.rgb * t.rgb, t.a);
    fragColor = vec4(Finish(c.rgb), c.a);
}
)glsl"};

}  // namespace engine::detail::shaders

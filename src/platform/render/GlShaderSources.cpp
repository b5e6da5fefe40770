// GLSL sources of the render backend (see GlShaderSources.h).
#include "platform/render/GlShaderSources.h"

namespace mc::shaders {

// Holds the GLSL for shaded meshes, shadow depth, sky, effects, projected decals, post effects and
// the 2D overlay. The strings carry no #version line, so whatever compiles them must put one in
// front, together with defines such as SHADOWS. That define has to reach both stages, because the
// fragment shader's vShadow input needs the matching vertex output. Fragment shaders that read
// vNdc pair with kSkyVertex, and kProjectorFragment takes its inputs from kSceneVertex. Position,
// normal, uv and colour keep attribute locations 0 to 3 wherever they are used.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform mat4 uShadowMat;
uniform vec4 uMainTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOWS
out vec4 vShadow;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
#ifdef SHADOWS
    vShadow = uShadowMat * w;
#endif
    gl_Position = uViewProj * w;
}
)";

// Variants by define: SHADOWS samples the sun's shadow map; LIGHTS is the most spot/point lights
// one draw is lit by (0 leaves the loop out). A software rasteriser skips a block under a uniform
// test, but still runs a loop whose count is a uniform (and whatever follows an early return on
// one) for every pixel, so what a draw does not need is left out when compiling. MATTE leaves
// out the specular highlights, for materials where they stay below one colour step.
const char* const kSceneFragment = R"(
#define MAX_LIGHTS 16
#ifndef LIGHTS
#define LIGHTS MAX_LIGHTS
#endif
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef SHADOWS
in vec4 vShadow;
#endif
uniform vec4 uColor;
uniform vec4 uTint;
uniform sampler2D uMainTex;
uniform sampler2D uNightTex;
uniform float uNightBlend;
uniform float uGloss;
uniform float uMetal;
uniform float uIntensity;
uniform float uAlpha;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPosRange[MAX_LIGHTS];
uniform vec4 uLightColor[MAX_LIGHTS];
uniform vec4 uLightDirCos[MAX_LIGHTS];
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uReceiveShadow;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform float uExposure;
out vec4 fragColor;

float shadowFactor(vec3 n) {
    float f = 1.0;
#ifdef SHADOWS
    // A uniform test around the whole block (not an early return) lets it be skipped.
    vec3 p = vShadow.xyz / vShadow.w;
    if (uReceiveShadow > 0.5 && p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0) {
        float bias = 0.0015 + 0.003 * (1.0 - clamp(dot(n, uSunDir), 0.0, 1.0));
        float s = 0.0;
        s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z - bias));
        s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z - bias));
        s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z - bias));
        s += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z - bias));
        // Fade out towards the edge of the shadowed area.
        vec2 e = min(p.xy, 1.0 - p.xy);
        float edge = clamp(min(e.x, e.y) * 12.0, 0.0, 1.0);
        f = mix(1.0, s * 0.25, edge);
    }
#endif
    return f;
}

vec3 lit(vec3 albedo, vec3 n, float gloss, float metal) {
    vec3 v = normalize(uEye - vWorld);
    vec3 diffuseCol = albedo * (1.0 - metal * 0.85);
    vec3 specCol = mix(vec3(0.04), albedo, metal);
    float power = exp2(gloss * 10.0 + 1.0);
    float specNorm = (power + 8.0) / 25.0;
    vec3 sum = uAmbient * diffuseCol;
    float ndl = max(dot(n, uSunDir), 0.0);
    if (ndl > 0.0) {
#ifdef MATTE
        sum += uSunColor * diffuseCol * ndl * shadowFactor(n);
#else
        vec3 h = normalize(uSunDir + v);
        float spec = pow(max(dot(n, h), 0.0), power) * specNorm * gloss;
        sum += uSunColor * (diffuseCol * ndl + specCol * spec * ndl) * shadowFactor(n);
#endif
    }
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        if (i >= uLightCount) break;
        vec3 d = uLightPosRange[i].xyz - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 1e-4);
        // Smooth window to zero at the range: bright over most of it, no hard rim.
        float x = dist / uLightPosRange[i].w;
        float att = clamp(1.0 - x * x, 0.0, 1.0);
        att *= att;
        vec4 dc = uLightDirCos[i];
        if (dc.w > -1.5) {
            float c = dot(-l, dc.xyz);
            att *= smoothstep(dc.w, mix(dc.w, 1.0, 0.25), c);
        }
        float nl = max(dot(n, l), 0.0);
        if (att <= 0.0 || nl <= 0.0) continue;
        // Low lights (head lights) meet the road at a grazing angle; a softened cosine keeps
        // their beam readable on the ground.
        float nlSoft = sqrt(nl);
#ifdef MATTE
        sum += uLightColor[i].rgb * att * diffuseCol * nlSoft;
#else
        vec3 h = normalize(l + v);
        float spec = pow(max(dot(n, h), 0.0), power) * specNorm * gloss;
        sum += uLightColor[i].rgb * att * (diffuseCol * nlSoft + specCol * spec * nl);
#endif
    }
#endif
    // A cheap sky reflection so glossy paint reads as glossy.
    float fres = pow(1.0 - max(dot(n, v), 0.0), 4.0);
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(r.y, 0.0, 1.0));
    sum += sky * mix(fres * gloss * 0.35, gloss * 0.5, metal) * mix(vec3(1.0), albedo, metal);
    return sum;
}

// Colours above the knee roll off towards white instead of clipping, so sunlit pale
// surfaces keep their shading and lit windows keep a little of their tint.
vec3 softClip(vec3 c) {
    const float knee = 0.75;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

void main() {
    vec4 tex = texture(uMainTex, vUv);
    vec4 base = tex * uColor * vColor * uTint;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef UNLIT
    vec3 col = base.rgb;
#else
    vec3 col = lit(base.rgb, n, clamp(uGloss, 0.0, 1.0), clamp(uMetal, 0.0, 1.0));
#endif
#ifdef SELFILLUM
    // The texture's alpha is the illumination mask (lit windows glow, walls only take light);
    // it does not make the surface transparent.
    col += base.rgb * uIntensity * tex.a;
    base.a = uColor.a * vColor.a * uTint.a;
#endif
#ifdef DAYNIGHT
    // The night texture is an albedo whose alpha marks what glows by itself.
    if (uNightBlend > 0.0) {
        vec4 night = texture(uNightTex, vUv);
        vec3 nightAlbedo = night.rgb * vColor.rgb * uColor.rgb;
        vec3 nightCol = lit(nightAlbedo, n, clamp(uGloss, 0.0, 1.0), 0.0) + nightAlbedo * night.a * uIntensity;
        col = mix(col, nightCol, min(uNightBlend, 1.0));
    }
#endif
    col = softClip(col * uExposure);
    float dist = length(uEye - vWorld);
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - dist) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        col = mix(uFogColor, col, f);
    }
    fragColor = vec4(col, base.a * uAlpha);
}
)";

// Needs only the position attribute. The scene shader looks the result up with uShadowMat and
// expects coordinates in 0..1, so that matrix must combine the uViewProj used here with the remap
// from -1..1 to 0..1.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (uModel * vec4(aPos, 1.0)); }
)";

// The colour is a dummy; the useful output is the depth the rasteriser writes. No texture is
// sampled and nothing is discarded, so a cut-out texture still casts the shadow of its whole
// triangle.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Draw three vertices with no attributes: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), which
// cover the screen without a diagonal seam. With z equal to w the depth is exactly 1.0, so when
// depth testing is on it must accept equal values, or the sky fails against a buffer cleared to 1.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle covering the screen, from the vertex id alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and takes the direction between them, which
// works for perspective and orthographic cameras alike. Below the horizon the ground colour is
// reached in full at d.y = -0.25, since -d.y is scaled by 4. The power of 600 makes a sun disc
// that falls to half at about 3 degrees, and the power of 12 a wide glow around it. uSunDir must
// be unit length and point towards the sun.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uExposure;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 col = d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(d.y, 0.6))
                          : mix(uSkyHorizon, uSkyGround, pow(min(-d.y * 4.0, 1.0), 0.7));
    float s = max(dot(d, uSunDir), 0.0);
    col += uSunColor * (pow(s, 600.0) * 2.0 + pow(s, 12.0) * 0.15);
    fragColor = vec4(col * uExposure, 1.0);
}
)";

// There is no model matrix: positions must already be in world space when the vertices are built.
// vWorld passes them on for the fog distance.
const char* const kEffectVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fog fades the alpha instead of mixing in a fog colour, so the blend mode must weight the source
// by its alpha. With uFog.x = 100 and uFog.y = 300, a point 200 away gets f = 0.5, and an alpha of
// 0.8 becomes 0.4. The max() avoids a division by zero when both distances are equal.
const char* const kEffectFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec4 c = texture(uMainTex, vUv) * vColor * uColor;
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - length(uEye - vWorld)) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        c.a *= f;
    }
    fragColor = c;
}
)";

const char* const kProjectorFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform mat4 uProjMat;
uniform vec3 uProjDir;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uProjMultiply;
out vec4 fragColor;
void main() {
    vec4 p = uProjMat * vec4(vWorld, 1.0);
    vec3 q = p.xyz / p.w;
    if (any(lessThan(q, vec3(-1.0))) || any(greaterThan(q, vec3(1.0)))) discard;
    float facing = dot(normalize(vNormal), -uProjDir);
    if (facing <= 0.0) discard;
    vec4 t = texture(uMainTex, q.xy * 0.5 + 0.5);
    float fade = 1.0 - smoothstep(0.6, 1.0, q.z);
    float cover = t.a * uColor.a * fade * clamp(facing * 2.0, 0.0, 1.0);
    if (uProjMultiply > 0.5) fragColor = vec4(mix(vec3(1.0), t.rgb * uColor.rgb, cover), 1.0);
    else fragColor = vec4(t.rgb * uColor.rgb * cover, 1.0);
}
)";

// Blurs along one axis, set by uTexelStep, so a full blur takes a horizontal and a vertical pass.
// The offsets fall between texels so that linear filtering blends two texels per fetch; the source
// needs GL_LINEAR. The weights add up to 0.999 (0.227 + 2 * 0.316 + 2 * 0.070), which keeps
// brightness steady over repeated passes.
const char* const kBlurFragment = R"(
in vec2 vNdc;
uniform sampler2D uTex0;
uniform vec2 uTexelStep;
out vec4 fragColor;
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec4 s = texture(uTex0, uv) * 0.227;
    s += (texture(uTex0, uv + uTexelStep * 1.385) + texture(uTex0, uv - uTexelStep * 1.385)) * 0.316;
    s += (texture(uTex0, uv + uTexelStep * 3.231) + texture(uTex0, uv - uTexelStep * 3.231)) * 0.070;
    fragColor = s;
}
)";

// Darkens a pixel when nearby samples lie closer to the camera. linearDepth inverts a perspective
// projection: z = -1 gives near and z = 1 gives far. The radius shrinks with distance, so 40
// pixels at 1 m become 20 at 2 m. A sample 0.25 in front counts 0.5, and one more than 2 in front
// counts nothing, which prevents dark halos around objects far ahead of their background. Four
// samples at 0.5 with intensity 1 give ao = 1 - 2/8 = 0.75. Pixels beyond 95% of far keep their
// colour.
const char* const kAoFragment = R"(
in vec2 vNdc;
uniform sampler2D uTex0;   // colour
uniform sampler2D uTex1;   // depth
uniform vec4 uAoParams;    // near, far, radius in pixels at 1 m, intensity
uniform vec2 uScreen;
out vec4 fragColor;
float linearDepth(vec2 uv) {
    float z = texture(uTex1, uv).r * 2.0 - 1.0;
    float n = uAoParams.x, f = uAoParams.y;
    return 2.0 * n * f / (f + n - z * (f - n));
}
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec4 col = texture(uTex0, uv);
    float d = linearDepth(uv);
    if (d > uAoParams.y * 0.95) { fragColor = col; return; }
    float r = uAoParams.z / max(d, 0.5);
    float occ = 0.0;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398 + 0.3;
        vec2 o = vec2(cos(a), sin(a)) * r * (0.5 + 0.5 * float(i & 1)) / uScreen;
        float ds = linearDepth(uv + o);
        float diff = d - ds;
        occ += clamp(diff * 2.0, 0.0, 1.0) * (1.0 - smoothstep(0.5, 2.0, diff));
    }
    float ao = 1.0 - occ / 8.0 * uAoParams.w;
    fragColor = vec4(col.rgb * clamp(ao, 0.3, 1.0), col.a);
}
)";

// Copies alpha as well as colour. When source and target differ in size, the source texture's
// filter does the scaling.
const char* const kCopyFragment = R"(
in vec2 vNdc;
uniform sampler2D uTex0;
out vec4 fragColor;
void main() { fragColor = texture(uTex0, vNdc * 0.5 + 0.5); }
)";

// Takes pixel positions with the origin at the top left and y down, and flips y for clip space: on
// a 1280x720 screen (0,0) goes to (-1,1) and (1280,720) to (1,-1). z is constant, so draw order
// decides what is on top.
const char* const k2DVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Glyph texels differ only in alpha, so the vertex colour becomes the text colour. Solid shapes
// sample the atlas at GlyphAtlas::whiteUv() and come out in their plain vertex colour.
const char* const k2DFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex0;
out vec4 fragColor;
void main() { fragColor = texture(uTex0, vUv) * vColor; }
)";

}  // namespace mc::shaders

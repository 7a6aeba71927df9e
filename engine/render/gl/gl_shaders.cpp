#include "engine/render/gl/gl_shaders.hpp"

namespace engine::render::gl::shaders {

// One draw per mesh: every instance brings its placement (the top three rows of its world
// matrix) and its material, packed in five attributes because software rasterisers pay for each.
// Normals go through the cofactor of the placement: the inverse transpose up to a scale. The
// material is the same over a whole instance, so it is passed flat: nothing to interpolate.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iBase;      // rgb, shininess
layout(location = 7) in vec4 iEmissive;  // rgb, highlight strength
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vBase;
flat out vec4 vEmissive;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vWorld = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vNormal = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
    vBase = iBase;
    vEmissive = iEmissive;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const std::string_view kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vBase;
flat in vec4 vEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 l = -uLightDirection;
    float diffuse = max(dot(n, l), 0.0);
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 h = normalize(l + v);
    float highlight = diffuse > 0.0 ? pow(max(dot(n, h), 0.0), max(vBase.a, 1.0)) * vEmissive.a : 0.0;
    vec3 color = vBase.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * highlight + vEmissive.rgb;
    fragColor = vec4(color, 1.0);
}
)";

// A triangle that covers the screen at the far plane, drawn after the opaque meshes so only
// the pixels they left empty are shaded. The view ray is found per corner and interpolated; the
// gradient follows its height, one power a pixel (above and below the horizon share it).
const std::string_view kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const std::string_view kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float t = vRay.y * inversesqrt(dot(vRay, vRay));
    fragColor = vec4(mix(uHorizon, t >= 0.0 ? uTop : uBottom, pow(abs(t), 0.6)), 1.0);
}
)";

// Quads lying flat a little above the ground, darkest at the centre.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreRadius;
layout(location = 2) in float iOpacity;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main() {
    vCorner = aCorner;
    vOpacity = iOpacity;
    vec3 world = iCentreRadius.xyz + vec3(aCorner.x * iCentreRadius.w, 0.01, aCorner.y * iCentreRadius.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string_view kShadowFragment = R"(
in vec2 vCorner;
in float vOpacity;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    fragColor = vec4(0.0, 0.0, 0.0, vOpacity * (1.0 - smoothstep(0.35, 1.0, d)));
}
)";

// Camera-facing soft discs.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iRotation;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = iColor;
    float c = cos(iRotation);
    float s = sin(iRotation);
    vec2 r = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * 0.5 * iPositionSize.w;
    vec3 world = iPositionSize.xyz + uCameraRight * r.x + uCameraUp * r.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string_view kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
}
)";

// The canvas: atlas texture times colour. Masked pieces also test clip rectangles and radial
// fills per pixel (the radial test mirrors RadialFillShows in canvas_geometry.cpp); plain ones,
// nearly all of them, skip both and the inputs they need.
const std::string_view kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aRadial;
layout(location = 5) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vRadial;
out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vRadial = aRadial;
    vClip = aClip;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kCanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vRadial;
in vec4 vClip;
uniform sampler2D uAtlas;
out vec4 fragColor;
const float kTwoPi = 6.28318530718;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    if (vRadial.x > 0.5) {
        vec2 d = vLocal - 0.5;
        float a = atan(d.y, d.x);
        float sweep = vRadial.w > 0.5 ? vRadial.z - a : a - vRadial.z;
        sweep = sweep - kTwoPi * floor(sweep / kTwoPi);
        if (sweep > vRadial.y * kTwoPi) discard;
    }
    fragColor = texture(uAtlas, vUv) * vColor;
}
)";

const std::string_view kCanvasPlainVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kCanvasPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vColor;
}
)";

} // namespace engine::render::gl::shaders

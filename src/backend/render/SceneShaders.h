#pragma once
// GLSL for the scene, written for both GL 3.3 core and GLES 3.0 (the version line is added when
// the program is built). Normals come from screen derivatives: every face is flat-shaded and a
// scaled or mirrored model needs no normal matrix.

namespace varno::render {

inline constexpr const char* kModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec3 aMotion;
layout(location = 3) in float aCode;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iParams;  // age in seconds, share of the effect's life, seed

uniform mat4 uViewProjection;
uniform float uTime;

out vec3 vWorld;
out vec4 vColour;
flat out float vGlow;

void main() {
    int code = int(aCode + 0.5);
    bool painted = code >= 16;
    int look = painted ? code - 16 : code;
    vec3 p = aPosition;
    float alpha = 1.0;
    float glow = look == 0 ? 0.0 : 1.0;
    float life = iParams.y;
    float beat = fract(uTime * 2.2 + iParams.z);
    if (look == 2 || look == 3) {
        bool on = (beat < 0.5) == (look == 2);
        glow = on ? 1.0 : 0.0;
        alpha = 1.0;
    } else if (look == 4) {
        float travel = 1.0 - (1.0 - life) * (1.0 - life);
        p = aMotion * travel + aPosition * mix(1.0, 0.25, life);
        p.y -= 1.2 * life * life;
        alpha = 1.0 - life;
    } else if (look == 5) {
        float run = fract(aMotion.x + uTime * aMotion.y);
        p.z -= run * aMotion.z;
        alpha = sin(run * 3.14159);
    } else if (look == 6) {
        float s = 0.8 + 0.2 * sin(uTime * 41.0 + aMotion.x) + 0.12 * sin(uTime * 23.0 + aMotion.x * 3.0);
        p.z = aMotion.z + (p.z - aMotion.z) * s;
    } else if (look == 7) {
        p *= 1.0 + 0.1 * sin(uTime * 5.0 + iParams.z * 6.28);
    } else if (look == 8) {
        p = aMotion * life + aPosition * mix(0.35, 1.25, sqrt(life));
        alpha = 1.0 - life * life;
    }
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(p, 1.0);
    vWorld = world.xyz;
    vec4 tint = painted ? iTint : vec4(1.0, 1.0, 1.0, iTint.a);
    vColour = aColour * tint;
    vColour.a *= alpha;
    if (look == 2 || look == 3) vColour.rgb *= glow > 0.5 ? 1.6 : 0.35;
    vGlow = glow;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kModelFragment = R"(
in vec3 vWorld;
in vec4 vColour;
flat in float vGlow;

uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uFogColour;
uniform vec2 uFog;        // start, end
uniform int uAdditive;    // additive passes fade to black, not to the fog

out vec4 fragColour;

void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = uEye - vWorld;
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 base = vColour.rgb;
    vec3 colour;
    if (vGlow > 0.5) {
        colour = base;
    } else {
        float sun = max(dot(n, uSunDirection), 0.0);
        vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
        vec3 halfway = normalize(uSunDirection + normalize(toEye));
        float shine = pow(max(dot(n, halfway), 0.0), 40.0) * 0.25;
        colour = base * (ambient + uSunColour * sun) + uSunColour * shine;
    }
    float fog = smoothstep(uFog.x, uFog.y, length(toEye));
    if (uAdditive == 1) {
        fragColour = vec4(colour * vColour.a * (1.0 - fog), 1.0);
    } else {
        fragColour = vec4(mix(colour, uFogColour, fog), vColour.a);
    }
}
)";

inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColour;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float up = dir.y;
    vec3 colour = up > 0.0 ? mix(uHorizon, uZenith, pow(min(up * 1.6, 1.0), 0.7))
                           : mix(uHorizon, uFogColour, min(-up * 6.0, 1.0));
    float sun = max(dot(dir, uSunDirection), 0.0);
    colour += uSunColour * (pow(sun, 400.0) * 1.2 + pow(sun, 12.0) * 0.15);
    fragColour = vec4(colour, 1.0);
}
)";

inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPlace;  // x, y, z, yaw in radians
layout(location = 2) in vec4 iSize;   // half extents along the object's x and z, darkness
uniform mat4 uViewProjection;
out vec2 vCorner;
flat out float vDarkness;
void main() {
    vec2 local = aCorner * iSize.xy;
    float c = cos(iPlace.w), s = sin(iPlace.w);
    vec3 world = vec3(iPlace.x + local.x * c + local.y * s, iPlace.y, iPlace.z - local.x * s + local.y * c);
    vCorner = aCorner;
    vDarkness = iSize.z;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(
in vec2 vCorner;
flat in float vDarkness;
out vec4 fragColour;
void main() {
    float d = length(vCorner);
    float a = vDarkness * (1.0 - smoothstep(0.45, 1.0, d));
    fragColour = vec4(0.0, 0.0, 0.02, a);
}
)";

}  // namespace varno::render

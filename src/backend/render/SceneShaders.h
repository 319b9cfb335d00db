/*
 * Shader source for the models, the sky behind them and the soft dark patches under vehicles. Each
 * vertex stage passes finished values to its fragment stage, so the out and in variables of a pair
 * must keep the same names and types. The model vertex source has a part that exists only when
 * ANIMATED is defined, which moves the corners of effects over time or over the instance's life.
 * Attribute locations are fixed in the text, so the vertex setup has to use the same numbers.
 */
#pragma once
// GLSL for the scene, written for both GL 3.3 core and GLES 3.0 (the version line is added when
// the program is built). Light is worked out per corner from the face normals (flat shading),
// so the fragments only add the fog: the software renderer spends its time on fragments.

namespace varno::render {

// aCode carries two things: 16 or more marks a corner that takes the instance's tint, and the rest
// picks the look, so 18 is a tinted look 2. Looks 2 and 3 glow in opposite halves of each beat and
// are shaded by the sun in the other half. Unpainted corners still take the tint's alpha, so a
// whole instance can fade. For look 4 at half its life, travel is 0.75, the drop 0.3 and the alpha
// 0.5. Squaring h five times raises it to the 32nd power, which keeps the highlight small.
inline constexpr const char* kModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec3 aMotion;
layout(location = 4) in float aCode;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iTint;
layout(location = 10) in vec4 iParams;  // age in seconds, share of the effect's life, seed

uniform mat4 uViewProjection;
uniform float uTime;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;

out float vDistance;
out vec4 vColour;

void main() {
    int code = int(aCode + 0.5);
    bool painted = code >= 16;
    int look = painted ? code - 16 : code;
    vec3 p = aPosition;
    float alpha = 1.0;
    bool glow = look != 0;
    float life = iParams.y;
    float beat = fract(uTime * 2.2 + iParams.z);
    float blink = 1.0;
    if (look == 2 || look == 3) {
        bool on = (beat < 0.5) == (look == 2);
        glow = on;
        blink = on ? 1.6 : 0.35;
    }
#ifdef ANIMATED
    // Effects move their corners; only their meshes are drawn with this variant, so the
    // software renderer does not pay for these branches on every other vertex.
    if (look == 4) {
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
#endif
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(p, 1.0);
    // Distance interpolates nearly straight across a face, so the fog can start mid-face.
    vDistance = length(uEye - world.xyz);
    vec4 tint = painted ? iTint : vec4(1.0, 1.0, 1.0, iTint.a);
    vec4 base = aColour * tint;
    vec3 colour = base.rgb * blink;
    if (!glow) {
        // Flat faces: every corner of a face has its normal, so the light is the face's.
        vec3 n = normalize(mat3(model) * aNormal);
        float sun = max(dot(n, uSunDirection), 0.0);
        vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
        vec3 halfway = normalize(uSunDirection + normalize(uEye - world.xyz));
        float h = max(dot(n, halfway), 0.0);
        h *= h; h *= h; h *= h; h *= h; h *= h;
        colour = base.rgb * (ambient + uSunColour * sun) + uSunColour * (h * 0.22);
    }
    vColour = vec4(colour, base.a * alpha);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kModelFragment = R"(
in float vDistance;
in vec4 vColour;

uniform vec3 uFogColour;
uniform vec2 uFog;        // start, end
uniform int uAdditive;    // additive passes fade to black, not to the fog

out vec4 fragColour;

void main() {
    float fog = clamp((vDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    fog = fog * fog * (3.0 - 2.0 * fog);
    if (uAdditive == 1) {
        fragColour = vec4(vColour.rgb * (vColour.a * (1.0 - fog)), 1.0);
    } else {
        fragColour = vec4(mix(vColour.rgb, uFogColour, fog), vColour.a);
    }
}
)";

// The sky is a grid over the screen whose corners take the colour of their direction: the
// gradient is smooth enough at that spacing, and the fragments only pass the colour on.
inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 aCorner;  // -1 .. 1 across the screen
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColour;
out vec3 vColour;
void main() {
    vec4 far = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float up = dir.y;
    vColour = up > 0.0 ? mix(uHorizon, uZenith, sqrt(min(up * 1.6, 1.0)))
                       : mix(uHorizon, uFogColour, min(-up * 6.0, 1.0));
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// An alpha of 1 makes the sky replace what was there even under source-alpha blending.
inline constexpr const char* kSkyFragment = R"(
in vec3 vColour;
out vec4 fragColour;
void main() { fragColour = vec4(vColour, 1.0); }
)";

// The corner is scaled first and then turned by the yaw, so the extents follow the object's own
// axes; a quarter turn sends local x to world -z. All corners share the height in iPlace.y, which
// keeps the patch level. vCorner is passed on unscaled, so the fragment stage can fade a long
// shadow as an ellipse.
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

// Darkness is full out to 0.45 of the way from the centre, half at 0.725 and gone at 1, so the
// square's corners never show.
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

/*
 * Draws batches of interface triangles with three small programs: boxes, text and other shapes.
 * init builds the programs, records the vertex layout and uploads the font atlas, and must succeed
 * before draw is called. draw uploads all the vertices of a batch at once and then walks its runs,
 * switching program for each. The programs share one vertex stage, and the shape and extra
 * attributes mean different things depending on the fragment stage that reads them.
 */
#include "backend/ui/UiRenderer.h"

#include <cstddef>

namespace varno::ui {
namespace {

// Canvas units are mapped to clip space with the origin at the bottom left and y upward: on a
// canvas 200 wide, x = 50 lands at -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aExtra;
uniform vec2 uCanvas;
out vec2 vLocal;
out vec4 vColour;
out vec4 vShape;
out vec4 vExtra;
void main() {
    vLocal = aLocal;
    vColour = aColour;
    vShape = aShape;
    vExtra = aExtra;
    gl_Position = vec4(aPosition / uCanvas * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Put in front of both the box and the shape source. Distances are negative inside and positive
// outside, and roundBox takes half extents that already include the corner radius. A positive
// vShape.w keeps only a band inside the edge: with 4, distances from -4 to 0 are covered and the
// middle stays empty.
const char* kShapeFunctions = R"(
in vec2 vLocal;
in vec4 vColour;
in vec4 vShape;
in vec4 vExtra;
out vec4 fragColour;

float roundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// The shape's edge, smoothed over a pixel (or over its softness), ring or not.
float coverage(float dist) {
    if (vShape.w > 0.0) dist = abs(dist + vShape.w * 0.5) - vShape.w * 0.5;
    float edge = max(fwidth(dist) * 0.5, vExtra.w);
    return 1.0 - smoothstep(-edge, edge, dist);
}
)";

// Plain boxes get their own program, without the branches and the angle test of the general one.
const char* kBoxFragment = R"(
void main() {
    fragColour = vec4(vColour.rgb, vColour.a * coverage(roundBox(vLocal, vShape.xy, vShape.z)));
}
)";

// vExtra.x picks the shape, and any kind but 2 and 3 is a rounded box. vExtra.y is the share of a
// full turn to keep and vExtra.z where it starts, measured from local +y toward +x: a share of
// 0.25 from 0 keeps the quarter between those axes. From 0.999 up the cut is skipped, so a full
// shape has no seam.
const char* kShapeFragment = R"(
float triangle(vec2 p, float r) {
    const float k = 1.7320508;
    p.x = abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * r, 0.0);
    return -length(p) * sign(p.y);
}

float star(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

void main() {
    int kind = int(vExtra.x + 0.5);
    float dist;
    if (kind == 2) dist = triangle(vLocal, vShape.x);
    else if (kind == 3) dist = star(vLocal, vShape.x, 0.45);
    else dist = roundBox(vLocal, vShape.xy, vShape.z);
    float a = coverage(dist);
    if (vExtra.y < 0.999) {
        float turn = fract(atan(vLocal.x, vLocal.y) / 6.2831853 - vExtra.z);
        if (turn > vExtra.y) a = 0.0;
    }
    fragColour = vec4(vColour.rgb, vColour.a * a);
}
)";

// Here vLocal is a texture coordinate and the atlas holds distances, with the glyph's edge at 0.5.
// The rim reaches out to 0.3 with the strength in vShape.w, and zero turns it off. Colour goes
// from dark rim to text colour by the body's share of the coverage; the floor of 0.001 avoids
// dividing by zero outside the glyph.
const char* kTextFragment = R"(
in vec2 vLocal;
in vec4 vColour;
in vec4 vShape;
in vec4 vExtra;
uniform sampler2D uFont;
out vec4 fragColour;
void main() {
    float d = texture(uFont, vLocal).r;
    float w = max(fwidth(d) * 0.7, 0.004);
    float body = smoothstep(0.5 - w, 0.5 + w, d);
    float rim = smoothstep(0.5 - 0.2 - w, 0.5 - 0.2 + w, d) * vShape.w;
    float a = max(body, rim);
    vec3 colour = mix(vec3(0.04, 0.05, 0.1), vColour.rgb, body / max(a, 0.001));
    fragColour = vec4(colour, vColour.a * a);
}
)";

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
void* offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

// Deleting needs the GL context to be current still, so the renderer must go before the context
// does.
UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &atlas_);
}

bool UiRenderer::init(const Font& font, bool gles, std::string& error) {
    const std::string box = std::string(kShapeFunctions) + kBoxFragment;
    const std::string shape = std::string(kShapeFunctions) + kShapeFragment;
    // The order must match the values of UiProgram, because draw uses them as indices into
    // programs_. The text source declares its own inputs and so goes without the shared functions.
    const char* fragments[kUiProgramCount] = {box.c_str(), kTextFragment, shape.c_str()};
    for (std::size_t i = 0; i < kUiProgramCount; ++i)
        if (!programs_[i].build(kVertex, fragments[i], gles, error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(2);
    // Normalised, so colour bytes of 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(UiVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, extra)));
    glBindVertexArray(0);

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows are one byte per pixel; the default alignment of 4 would skew the glyphs whenever
    // the width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.atlasWidth(), font.atlasHeight(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font.atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void UiRenderer::draw(const UiBatch& batch, const Canvas& canvas, int pixelWidth, int pixelHeight) {
    const auto& vertices = batch.vertices();
    // Returns before any GL state is touched, so an empty batch leaves even the viewport alone.
    if (vertices.empty()) return;
    glViewport(0, 0, pixelWidth, pixelHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that it adds up as coverage: half-transparent white
    // over clear black gives alpha 0.5, where the colour's factor would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so the canvas size has to be set in each one.
    for (gl::Program& p : programs_) {
        p.use();
        glUniform2f(p.uniform("uCanvas"), canvas.size.x, canvas.size.y);
    }
    glUniform1i(programs_[static_cast<std::size_t>(UiProgram::Text)].uniform("uFont"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // With the depth test off, order alone decides what is on top: later runs cover earlier ones,
    // so they must not be sorted by program.
    for (const UiRun& run : batch.runs()) {
        programs_[static_cast<std::size_t>(run.program)].use();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace varno::ui

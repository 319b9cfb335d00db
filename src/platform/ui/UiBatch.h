#pragma once
// The interface's geometry for one frame: every shape is a quad whose fragment shader draws a
// signed-distance shape (rounded box, triangle, star, ring, glyph), so edges are smooth at every
// scale and the interface takes a few draw calls (runs of quads sharing a shader). Buffers are
// kept across frames.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Widgets.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Font.h"

namespace varno::ui {

struct UiVertex {
    Vec2 position{0.0f};  // canvas units
    Vec2 local{0.0f};     // in the shape's own units from its centre; atlas uv for glyphs
    std::uint32_t colour = 0;
    Vec4 shape{0.0f};  // half width, half height, corner radius, ring width (glyphs: outline)
    Vec4 extra{0.0f};  // kind, radial fill share, fill start, edge softness
};

enum class ShapeKind { Box = 0, Glyph = 1, Triangle = 2, Star = 3 };

// Which of the interface's shaders draws a quad: plain boxes are most of them and get the
// cheapest; text samples the atlas; the other shapes and radial fills get the full one.
enum class UiProgram { Box = 0, Text = 1, Shape = 2 };
inline constexpr std::size_t kUiProgramCount = 3;

// Consecutive quads drawn by the same shader, in drawing order.
struct UiRun {
    UiProgram program = UiProgram::Box;
    std::size_t first = 0;  // vertex
    std::size_t count = 0;
};

struct ShapeStyle {
    float radius = 0.0f;                // rounded corners
    float border = 0.0f;                // > 0: only a ring this wide along the edge
    float softness = 0.0f;              // > 0: a blurred edge this wide (shadows, glows)
    float fill = 1.0f;                  // radial fill: the share shown, clockwise from fillStart
    float fillStart = 0.0f;             // turns, from the top
    Vec2 clipMin{0.0f}, clipMax{1.0f};  // the part of the box drawn (horizontal/vertical fills)
};

class UiBatch {
public:
    void setFont(const Font* font) { font_ = font; }
    const Font* font() const { return font_; }
    void clear();
    // Where what follows lands (applied to canvas units) and how opaque it is.
    void setTransform(const glm::mat3& transform, float alpha);
    const glm::mat3& transform() const { return transform_; }
    float alpha() const { return alpha_; }

    void box(const Rect& r, const Vec4& colour, const ShapeStyle& style = {});
    void gradientBox(const Rect& r, const Vec4& top, const Vec4& bottom, const ShapeStyle& style);
    void circle(const Vec2& centre, float radius, const Vec4& colour, float ring = 0.0f);
    // A box turned by angle degrees (anticlockwise) about its centre.
    void turnedBox(const Vec2& centre, const Vec2& half, float angle, const Vec4& colour,
                   float radius = 0.0f);
    void line(const Vec2& a, const Vec2& b, float thickness, const Vec4& colour);
    // An equilateral triangle of the given half side; angle 0 points up, -90 points right.
    void triangle(const Vec2& centre, float halfSide, float angle, const Vec4& colour);
    void star(const Vec2& centre, float radius, const Vec4& colour, float angle = 0.0f);

    // Text in a box: wrapped at spaces, shrunk until it fits, centred vertically.
    void text(std::string_view text, const Rect& box, float fontSize, TextAlign align,
              const Vec4& colour, float outline = 0.55f);

    // Forgets what was drawn before the given vertex: a backdrop covering the whole canvas
    // hides it.
    void discardBefore(std::size_t vertex);
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiRun>& runs() const { return runs_; }

private:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0.0f;  // em units
    };
    static constexpr std::size_t kMaxLines = 24;

    void quad(ShapeKind kind, const Vec2& centre, const Vec2& axisX, const Vec2& axisY,
              const Vec2& half, const std::array<Vec4, 4>& colours, const ShapeStyle& style);
    void glyphQuad(const Glyph& g, const Vec2& pen, float size, const Vec4& colour, float outline);
    std::size_t breakLines(std::string_view text, float widthEm,
                           std::array<Line, kMaxLines>& lines) const;
    std::uint32_t pack(const Vec4& colour) const;
    void addQuad(UiProgram program, const UiVertex (&v)[4]);

    const Font* font_ = nullptr;
    std::vector<UiVertex> vertices_;
    std::vector<UiRun> runs_;
    glm::mat3 transform_{1.0f};
    float alpha_ = 1.0f;
};

}  // namespace varno::ui

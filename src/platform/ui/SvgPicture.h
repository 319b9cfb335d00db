#pragma once
// The interface's geometry written as an SVG document, for pictures that must scale without
// a renderer (the installed scalable icon). Each quad becomes the shape its fragment shader
// would draw: rounded boxes and circles (filled or rings, plain or with a vertical gradient,
// whole or the part a clip keeps), triangles and stars. Text, radial fills and soft edges need
// the renderer and are left out, counted in `skipped`.
#include <string>

#include "platform/ui/UiBatch.h"

namespace varno::ui {

struct SvgPicture {
    std::string text;  // a whole SVG document
    int skipped = 0;   // quads that could not be written
};

// `size` is the canvas's extent in canvas units (y up); the document is that many units square
// and its y runs down, as SVG's does.
SvgPicture svgOf(const UiBatch& batch, const Vec2& size);

}  // namespace varno::ui

#pragma once
// Small frame-level steps of the OpenGL context that the program's loop asks for.

namespace varno::gl {

// Clears the whole drawable to black (when the interface covers the scene).
void clearFrame(int pixelWidth, int pixelHeight);

// Whether the context is a software renderer (llvmpipe, softpipe, swrast).
bool softwareRenderer();

}  // namespace varno::gl

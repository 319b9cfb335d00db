#pragma once
// The GL functions: loaded by libepoxy on the desktop; in the browser, WebGL 2 as OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

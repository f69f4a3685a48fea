// The GL the renderer draws with, chosen at build time: OpenGL 3.3 core
// through libepoxy on the desktop, WebGL 2 (OpenGL ES 3.0) in a browser.
// The renderer keeps to the calls both share; what differs is here.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace eng::gl {

// Why the current context cannot run the renderer, or "" when it can.
std::string ContextProblem();
// The shader text for this context. Shaders are written for GLSL 3.30 core;
// WebGL 2 takes the same code as GLSL ES 3.00 with precisions declared.
std::string ShaderSource(const char* desktopSource);
// Whether the CPU may wait on a fence. WebGL allows no waiting (its longest
// wait is 0) and the browser paces the frames itself.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kCanWaitOnFences = false;
#else
inline constexpr bool kCanWaitOnFences = true;
#endif
// Multisampling on or off (a browser decides it with the context instead).
void SetMultisample(bool on);

}  // namespace eng::gl

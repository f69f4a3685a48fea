/*
 * Holds both build-time variants of what differs between WebGL 2 and desktop GL: the context
 * check, the shader header and the multisample switch.
 */
#include "engine/platform/gl/GlApi.h"

#include <string_view>

namespace eng::gl {

#if defined(__EMSCRIPTEN__)

namespace {

constexpr std::string_view kDesktopVersion = "#version 330 core\n";

}  // namespace

std::string ContextProblem() {
  // WebGL 2 is asked for when the context is made; reaching here means it exists.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string_view(version).find("WebGL 2") == std::string_view::npos)
    return std::string("the GL backend needs WebGL 2; this context offers ") + (version ? version : "none");
  return {};
}

std::string ShaderSource(const char* desktopSource) {
  std::string_view source(desktopSource);
  // GLSL wants its version line first, so the desktop one is cut before the ES header goes on. The
  // match is exact, newline included, so shaders must open with precisely that line.
  if (source.starts_with(kDesktopVersion)) source.remove_prefix(kDesktopVersion.size());
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(source);
}

void SetMultisample(bool) {}

#else

std::string ContextProblem() {
  // libepoxy reports ten times the major version plus the minor, so 31 is printed as 3.1.
  if (epoxy_gl_version() >= 33) return {};
  return "the GL backend needs OpenGL 3.3; this context offers " + std::to_string(epoxy_gl_version() / 10) +
         "." + std::to_string(epoxy_gl_version() % 10);
}

std::string ShaderSource(const char* desktopSource) { return desktopSource; }

void SetMultisample(bool on) {
  if (on)
    glEnable(GL_MULTISAMPLE);
  else
    glDisable(GL_MULTISAMPLE);
}

#endif

}  // namespace eng::gl

/*
 * Builds shader programs and reports GL errors. BuildProgram compiles both stages through Compile,
 * which adapts the text with ShaderSource, then links them. A failed step fills the caller's error
 * string, logs it, deletes the GL objects made so far and returns 0; on success the caller owns
 * the program.
 */
#include "engine/platform/gl/GlProgram.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace eng::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating null, so 1 means an empty log.
  if (length <= 1) return "(no log)";
  std::vector<char> text(static_cast<std::size_t>(length));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const char* desktopSource, const std::string& what, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const std::string text = ShaderSource(desktopSource);
  // Points into text, which must stay alive until glShaderSource has copied it.
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  error = what + " shader did not compile: " + InfoLog(shader, false);
  Log::Error(error);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                    std::string& error) {
  const std::string base(name);
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, base + " vertex", error);
  if (!vs) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, base + " fragment", error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here and go when the program does, so neither outcome of the
  // link has to delete them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  error = base + " program did not link: " + InfoLog(program, true);
  Log::Error(error);
  glDeleteProgram(program);
  return 0;
}

GLint Uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

void CheckErrors(const char* where) {
  static std::set<std::string> reported;
  // GL can hold several error flags, so the loop drains them even for a place already reported;
  // leftovers would be blamed on the next caller. Only the first error at each place is logged,
  // whatever codes follow.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
    if (reported.insert(where).second)
      Log::Error(std::string("GL error ") + std::to_string(e) + " in " + where);
}

}  // namespace eng::gl

// Shader programs for the GL backend: compile, link, and uniform lookup.
// Failures are logged with the driver's log text and give program 0.
#pragma once

#include <string>

#include "engine/platform/gl/GlApi.h"

namespace eng::gl {

// Compiles and links a vertex and a fragment shader; 0 (and a logged error naming `name`) on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                    std::string& error);
// The location of a uniform, or -1 (harmless to set) when the shader has none by that name.
GLint Uniform(GLuint program, const char* name);
// Logs any pending GL errors once per place, so a broken frame does not flood the log.
void CheckErrors(const char* where);

}  // namespace eng::gl

/*
 * Holds the GLSL text that GlRenderer::Init compiles into the mesh and unlit programs. Attribute
 * locations and uniform names must match those the renderer sets up, so change both sides
 * together.
 */
#include "engine/platform/gl/GlShaders.h"

namespace eng::gl {

// On an axis scaled by 2 the squared scale is 4, so a normal component of 1 becomes 1/4 and the
// model matrix brings it to 1/2, the inverse scale. The floor of 1e-8 avoids dividing by zero on a
// flattened axis.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aFlash;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vFlash;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  // Inverse-transpose for a rotate-and-scale matrix: divide by each axis's squared scale.
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
  vColor = aColor;
  vFlash = aFlash;
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// A face side-on to the light has a dot of 0, hence a wrap of 0.5 and a diffuse of 0.25. The flash
// is mixed in last, so at 1 it covers emission too; alpha is untouched.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vFlash;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float wrap = dot(n, -uLightDirection) * 0.5 + 0.5;
  float diffuse = wrap * wrap;
  // Faces turned to the sky get a little more fill than those facing the ground.
  vec3 ambient = uAmbient * mix(0.7, 1.0, n.y * 0.5 + 0.5);
  vec3 color = vColor.rgb * (ambient + uLightColor * diffuse * 0.75) + uEmission;
  color = mix(color, vec3(1.0), clamp(vFlash, 0.0, 1.0));
  fragColor = vec4(color, vColor.a);
}
)";

// The mode arrives as a float and is rounded to the nearest whole number; flat keeps it from being
// interpolated.
const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Modes 3 and 4 take the uv as an offset from the disc's centre, with the edge at length 1.
const char* const kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uSprites;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (vMode == 1) {
    color *= texture(uSprites, vUv);
  } else if (vMode == 2) {
    color.a *= texture(uFont, vUv).r;
  } else if (vMode == 3) {
    float r = length(vUv);
    color.a *= 1.0 - smoothstep(0.3, 1.0, r);
  } else if (vMode == 4) {
    color.a *= 1.0 - smoothstep(0.7, 1.0, length(vUv));
  }
  if (color.a < 0.002) discard;
  fragColor = color;
}
)";

}  // namespace eng::gl

// Pieces the tower-defence templates share: painted primitives, the small
// bars that float over the board, and reading template parameters.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "engine/ui/Image.h"
#include "game/data/Visual.h"

namespace mk {

// A part of `shape` in `color`, sized `size`, at `at` under `parent`.
eng::GameObject* PaintedPart(const char* name, eng::Transform* parent, VisualShape shape, eng::Vec3 color,
                             eng::Vec3 size, eng::Vec3 at = eng::Vec3{0.f});

// A bar on a world canvas turned to the camera: a dark track and a fill.
struct WorldBar {
  eng::GameObject* root = nullptr;  // the canvas object
  eng::Image* fill = nullptr;
};
WorldBar BuildWorldBar(const char* name, eng::Transform* parent, eng::Vec3 at, float width, eng::Vec4 color);

// Template parameters, with a fallback for a missing or mistyped one.
float ParamFloat(const eng::Json& p, const char* key, float fallback);
std::string ParamString(const eng::Json& p, const char* key, const std::string& fallback = {});
bool ParamBool(const eng::Json& p, const char* key, bool fallback);
eng::Vec3 ParamVec3(const eng::Json& p, const char* key, eng::Vec3 fallback);

}  // namespace mk

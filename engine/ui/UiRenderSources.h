// Hands the renderer what the UI draws: every canvas's quads, the sprite
// sheet and the font's glyph atlas.
#pragma once

#include "engine/render/RenderSources.h"

namespace eng {

RenderSources MakeUiRenderSources();

}  // namespace eng

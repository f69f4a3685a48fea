// A catalogue entry's icon, drawn from the same visual description as its
// model (seen from the front: x across, y up), so screens need no art files.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "game/data/Visual.h"

namespace mk {

class PrefabData;

// Square RGBA8 pixels (rows bottom to top) of `visual`, fitted with a small margin.
std::vector<std::uint8_t> DrawVisualIcon(const Visual& visual, int side);
// The entry's sprite in `atlas`: its named `icon` when the atlas has one, else
// "icon:<entry>" drawn on first use from its visual.
const eng::SpriteInfo* IconSprite(const PrefabData& entry, eng::SpriteAtlas& atlas = eng::SpriteAtlas::Shared(),
                                  int side = 96);

}  // namespace mk

// Scene models drawn from a catalogue entry's visual description. Meshes and
// materials are shared by shape and colour, so equal parts draw in one batch.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCache.h"
#include "game/data/Visual.h"

namespace mk {

// A cell's width in the level being built (its board's cell size), 2 before any level:
// the scale that turns a visual's board units into scene units.
float LevelCellSize();
// The game's mesh cache.
eng::MeshCache& GameMeshes();
// One shared material per colour.
std::shared_ptr<eng::Material> GamePaint(eng::Vec3 color);
// The unit mesh for a shape (scaled by the part's size), in full detail.
std::shared_ptr<const eng::Mesh> ShapeMesh(VisualShape shape);
// The same with no more segments than a part `pixels` across on screen (per axis) needs.
std::shared_ptr<const eng::Mesh> ShapeMesh(VisualShape shape, eng::Vec3 pixels);
// A rounded box of `size` (scene units, unscaled) with no more segments than its
// rounding needs on screen at the board; a plain box where the rounding is too small to see.
std::shared_ptr<const eng::Mesh> BoardRoundedBox(eng::Vec3 size, float radius);
// A child of `parent` holding the model: one renderer per part, sizes times `scale`
// (a visual's sizes are in board units; pass the cell size to fill a cell).
eng::GameObject* BuildVisualModel(const Visual& visual, eng::Transform* parent, float scale = 1.f,
                                  const char* name = "model");

}  // namespace mk

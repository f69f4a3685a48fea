// A cell block: one of the stack covering a cell. Switching it off breaks it:
// a burst of splinters, the CubeBreak feedback, its rewards, and it is gone.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/EventData.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/grid/GridStateManager.h"

namespace mk {

class PrefabData;

class Cell : public GridStateManager {
 public:
  eng::Ref<eng::GameObject> animParent;      // the visible block
  ObjectTemplateRef lockGridParticlePrefab;  // the break effect

  // Remembers the block's scale and hides it (a block does not break when created).
  void Awake() override;
  // Shows the block.
  void ActivateState() override;
  // Breaks the block (once).
  void DisableState() override;
  // Sinks 0.5 and shrinks by 1/1.15 with the lighter look, or back.
  void Highlight(bool stat) override;

  eng::Vec3 RememberedScale() const { return _localScale; }

 protected:
  virtual void GiveRewards();

 private:
  void Hide();

  std::vector<eng::Ref<eng::MeshRenderer>> _meshRenderers;  // the block's model; highlight swaps their look
  eng::Vec3 _localScale{1.f};
  bool _broken = false;
};

}  // namespace mk

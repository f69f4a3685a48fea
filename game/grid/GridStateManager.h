// A cell's state object (empty tile, closed cover, unit base, or one block of
// a stack): switched on, off, and highlighted. Every one starts switched off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mk {

class CellData;

class GridStateManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> topPoint;    // attachment point: the next block of a stack stands here
  const CellData* PrefabData = nullptr;  // the entry a block was made from

  void Awake() override { DisableState(); }
  virtual void ActivateState() {}
  virtual void DisableState() {}
  virtual void Highlight(bool stat) { (void)stat; }

  void SetPrefabData(const CellData* entry) { PrefabData = entry; }
  void StateControl(bool stat) { stat ? ActivateState() : DisableState(); }
  // Local scale becomes (size.x, unchanged, size.z).
  void SetLocalSize(eng::Vec3 size) {
    eng::Transform& t = GetTransform();
    t.SetLocalScale({size.x, t.LocalScale().y, size.z});
  }
};

}  // namespace mk

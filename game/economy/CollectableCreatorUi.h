// Makes the scene's collectables: 3D ones in the world and UI ones on the
// screen canvas. The caller sets the amount right after creation.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/RectTransform.h"
#include "game/data/EventData.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class Collectable;
class CollectableForUi;

class CollectableCreatorUi : public eng::SingleInstance<CollectableCreatorUi> {
 public:
  struct ManagerElements {
    ObjectTemplateRef baseCollectablePrefab;
    ObjectTemplateRef baseCollectableUIPrefab;
    eng::Ref<eng::RectTransform> collectableUiParent;
    eng::Ref<eng::GameObject> collectableParent;
  };
  ManagerElements managerElements;

  Collectable* Create3DCollectable(std::shared_ptr<EventData> data, eng::Vec3 worldPosition);
  // At the main camera's screen projection of `worldPosition`.
  CollectableForUi* CreateUiCollectable(std::shared_ptr<EventData> data, eng::Vec3 worldPosition);
  // At `spawnPos`'s place on the canvas.
  CollectableForUi* CreateUiCollectableInUi(std::shared_ptr<EventData> data, eng::RectTransform* spawnPos);

 private:
  CollectableForUi* MakeUiPiece(const std::shared_ptr<EventData>& data);
};

}  // namespace mk

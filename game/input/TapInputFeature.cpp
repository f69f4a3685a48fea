/*
 * Adds the StopLayer layer to the drag manager's pick mask at start, keeping the layers already in
 * it; with no manager in the scene it logs a warning and changes nothing.
 */
#include "game/input/TapInputFeature.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitBaseMovement.h"

namespace mk {

void TapInputFeature::Start() {
  auto* input = eng::FindObjectOfType<DragAndDropManager>();
  if (!input) {
    eng::Log::Warning("TapInputFeature: no DragAndDropManager in the scene; cells cannot be tapped");
    return;
  }
  const eng::LayerMask cells = eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
  input->dragAndDropObjectLayerMask = input->dragAndDropObjectLayerMask | cells;
}

}  // namespace mk

// The tower-defence head-up line under the top bar: the wave reached and the
// base's health, shown while a level has waves. Its right end keeps a free
// place (`speedSlot`) for the game-speed button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenInstance.h"

namespace mk {

class BaseData;

class WaveHud : public eng::Component, public ScreenInstance<WaveHud> {
 public:
  eng::Ref<eng::GameObject> canvas;
  eng::Ref<eng::Text> waveText;    // "Wave 2/3"
  eng::Ref<eng::Text> healthText;  // "Farm 4/5"
  eng::Ref<eng::RectTransform> speedSlot;
  BaseData* waveData = nullptr;
  BaseData* healthData = nullptr;

  void Update() override;
};

// The line on the canvas, hidden until a level with waves starts.
WaveHud* BuildWaveHud(eng::RectTransform* canvas, BaseData* waveData, BaseData* healthData);

}  // namespace mk

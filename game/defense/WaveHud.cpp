/*
 * Builds the wave and farm labels and refreshes them from saved data. BuildWaveHud wires up the
 * hierarchy once and leaves it hidden; Update then polls the wave manager, shows the line while a
 * wave pack is set and rewrites the texts from the two data objects.
 */
#include "game/defense/WaveHud.h"

#include <string>

#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/defense/WaveManager.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

int Read(const std::string& text) { return MathFormulas::GetIntFromString(text); }

}  // namespace

void WaveHud::Update() {
  const bool defense = WaveManager::HasInstance() && WaveManager::Instance()->levelWavePack;
  if (canvas && canvas->ActiveSelf() != defense) canvas->SetActive(defense);
  if (!defense) return;
  if (waveText && waveData) {
    // The stored wave counts from 0: value 1 of total 3 reads "Wave 2/3". The cap keeps a value of
    // 3 at "Wave 3/3", and the floor of 1 avoids a total of zero.
    const int waves = std::max(1, Read(waveData->parameters.TotalValue));
    waveText->Value = "Wave " + std::to_string(std::min(Read(waveData->parameters.Value) + 1, waves)) + "/" +
                      std::to_string(waves);
  }
  if (healthText && healthData)
    healthText->Value = "Farm " + std::to_string(Read(healthData->parameters.Value)) + "/" +
                        std::to_string(Read(healthData->parameters.TotalValue));
}

WaveHud* BuildWaveHud(eng::RectTransform* canvas, BaseData* waveData, BaseData* healthData) {
  using namespace uibuild;
  if (!canvas) return nullptr;
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("WaveHud", canvas);
  auto* hud = holder->GetGameObject().AddComponent<WaveHud>();
  hud->waveData = waveData;
  hud->healthData = healthData;
  // The component sits on the holder and this child is what gets switched, so hiding the line does
  // not switch off the object whose Update has to show it again.
  eng::RectTransform* root = Stretch("Canvas", holder);
  hud->canvas = &root->GetGameObject();
  // Under the top bar, left: the wave; middle: the farm; right: free for the speed button.
  eng::RectTransform* wave = Placed("Wave", root, {0.f, 1.f}, {0.f, 1.f}, {40.f, -330.f}, {330.f, 100.f});
  Pill(wave, kCream, kGreen);
  hud->waveText = Label(Stretch("Text", wave), kInk, 54.f);
  eng::RectTransform* farm = Placed("Farm", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -330.f}, {330.f, 100.f});
  Pill(farm, kCream, kGold);
  hud->healthText = Label(Stretch("Text", farm), kInk, 54.f);
  hud->speedSlot = Placed("GameSpeedSlot", root, {1.f, 1.f}, {1.f, 1.f}, {-40.f, -330.f}, {200.f, 100.f});
  root->GetGameObject().SetActive(false);
  return hud;
}

}  // namespace mk

#include "game/scenes/LiveEventSceneParts.h"

#include "engine/core/World.h"
#include "game/boot/GameContent.h"
#include "game/economy/GameTimeManager.h"
#include "game/economy/TimeDataSO.h"
#include "game/ui/TimedEventTab.h"

namespace mk {

void AddTimedEventParts(eng::RectTransform* canvas) {
  GameContent* content = GameContent::Current();
  if (!content) return;
  auto* manager = eng::CreateGameObject("GameTimeManager")->AddComponent<GameTimeManager>();
  for (GameDataSO* container : content->Containers())
    if (auto* event = dynamic_cast<TimeDataSO*>(container)) manager->timeData.push_back(event);
  for (TimeDataSO* event : manager->timeData)
    if (BuildTimedEventTab(canvas, event)) break;
}

}  // namespace mk

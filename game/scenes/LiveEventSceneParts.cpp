/*
 * Collects the timed events of the loaded content into a manager, then builds one tab from that
 * manager's list. AddGameTimeManager must run first, since the tab builder only looks for an
 * existing manager and returns without one.
 */
#include "game/scenes/LiveEventSceneParts.h"

#include "engine/core/World.h"
#include "game/boot/GameContent.h"
#include "game/economy/GameTimeManager.h"
#include "game/economy/TimeDataSO.h"
#include "game/scenes/TrayRowOnScreen.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/TimeWriter.h"
#include "game/ui/TimedEventTab.h"

namespace mk {

void AddGameTimeManager(const GameSceneObjects&) {
  GameContent* content = GameContent::Current();
  if (!content) return;
  auto* manager = eng::CreateGameObject("GameTimeManager")->AddComponent<GameTimeManager>();
  // Containers hold many kinds of game data; the cast lets through only the timed events and keeps
  // their order, which decides which tab is shown.
  for (GameDataSO* container : content->Containers())
    if (auto* event = dynamic_cast<TimeDataSO*>(container)) manager->timeData.push_back(event);
}

void BuildTimedEventTabs(eng::RectTransform* canvas) {
  GameTimeManager* manager = GameTimeManager::Existing();
  if (!manager) return;
  for (TimeDataSO* event : manager->timeData)
    if (TimeWriter* tab = BuildTimedEventTab(canvas, event)) {
      // A tall board sits its tray row lower, down towards the tab.
      if (auto* layout = tab->GetComponent<ScreenLayout>()) layout->keepUnder = TrayRowOnScreen();
      // One tab is enough. If the first event yields no tab and the second does, the loop stops at
      // the second and a third is not tried.
      break;
    }
}

}  // namespace mk

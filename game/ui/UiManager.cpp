#include "game/ui/UiManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/UIEvents.h"
#include "game/ui/UserInterface.h"

namespace mk {

void UiManager::ControlMoveableUi(const std::vector<UINames>& uiNames) {
  std::vector<UINames> wanted = uiNames;
  // By index and through Refs: opening one may apply its own list, or close
  // something that destroys a screen, while this walk is under way.
  for (std::size_t i = 0; i < moveableUiList.size(); ++i) {
    MoveableUi* screen = moveableUiList[i].Get();
    if (!screen) continue;
    auto it = std::find(wanted.begin(), wanted.end(), screen->uIName);
    if (it != wanted.end()) {
      wanted.erase(it);
      screen->CanvasControl(true);
    } else {
      screen->CanvasControl(false);
    }
  }
}

UserInterface* UiManager::FindScreen(UINames name) const {
  eng::World& world = eng::World::Current();
  for (eng::GameObject* root : world.RootObjects(world.ActiveScene()))
    for (UserInterface* screen : root->GetComponentsInChildren<UserInterface>(true))
      if (screen->uIName == name && !screen->IsDestroyed()) return screen;
  return nullptr;
}

void UiManager::PopupShown(UserInterface& screen) {
  if (std::find(_openPopups.begin(), _openPopups.end(), &screen) == _openPopups.end())
    _openPopups.emplace_back(&screen);
  UIEvents::OnOnPopupActive(true);
}

void UiManager::PopupHidden(UserInterface& screen) {
  std::erase(_openPopups, eng::Ref<UserInterface>(&screen));
  PruneClosedPopups();
  if (_openPopups.empty()) UIEvents::OnOnPopupActive(false);
}

int UiManager::OpenPopupCount() {
  PruneClosedPopups();
  return static_cast<int>(_openPopups.size());
}

void UiManager::PruneClosedPopups() {
  // A popup destroyed while open (its scene left) no longer holds the pause.
  std::erase_if(_openPopups, [](const eng::Ref<UserInterface>& r) { return !r; });
}

}  // namespace mk

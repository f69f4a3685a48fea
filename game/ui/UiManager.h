// Keeps the scene's moveable head-up screens (coin bar, level progress, ...)
// and opens the ones a screen asks for, closing the rest. Also counts the
// open popup screens so that the popup signal drops only with the last one.
#pragma once

#include <vector>

#include "engine/core/SingleInstance.h"
#include "game/ui/UINames.h"

namespace mk {

class MoveableUi;
class UserInterface;

class UiManager : public eng::SingleInstance<UiManager> {
 public:
  std::vector<eng::Ref<MoveableUi>> moveableUiList;
  // Configured with the scene; nothing reads them yet.
  std::vector<eng::Ref<UserInterface>> popupUiList;
  std::vector<eng::Ref<UserInterface>> pageUiList;

  // Opens the first moveable screen for each name given (once per occurrence)
  // and closes every other moveable screen, in list order.
  void ControlMoveableUi(const std::vector<UINames>& uiNames);
  // The scene's first screen of that name (open or not), or null.
  UserInterface* FindScreen(UINames name) const;

  // A popup screen opened: raises the popup signal true.
  void PopupShown(UserInterface& screen);
  // A popup screen closed: raises it false once no popup screen is left open.
  void PopupHidden(UserInterface& screen);
  // Popup screens open now (destroyed ones no longer count).
  int OpenPopupCount();

 private:
  void PruneClosedPopups();

  std::vector<eng::Ref<UserInterface>> _openPopups;
};

}  // namespace mk

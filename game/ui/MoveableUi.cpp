/*
 * Moves a screen's parts between their hidden and shown positions and closes the canvas after a
 * slide out. Show and Hide walk the same list, and _closing covers the time from the start of a
 * slide out until Closed runs.
 */
#include "game/ui/MoveableUi.h"

#include "game/ui/UIHelper.h"

namespace mk {

void MoveableUi::Awake() {
  for (const MovePartSettings& part : movePartSettingsList) UIHelper::JumpToPosition(false, part);
}

void MoveableUi::Start() {
  if (otoStart) Show();
}

void MoveableUi::Control(bool stat) {
  if (stat)
    Show();
  else
    Hide();
}

// During a slide out the canvas is still there, so _closing makes a leaving screen count as
// closed.
bool MoveableUi::IsOpen() const { return UserInterface::IsOpen() && !_closing; }

void MoveableUi::Show() {
  // Sliding in kills any slide out, so the canvas stays.
  _closing = false;
  eng::Ref<MoveableUi> self(this);
  for (const MovePartSettings& part : movePartSettingsList) {
    if (part.moveAnim)
      UIHelper::MoveToPosition(true, part, [self] {
        if (MoveableUi* me = self.Get()) me->showEvent.Raise();
      });
    else
      UIHelper::JumpToPosition(true, part);
  }
}

void MoveableUi::Hide() {
  eng::Ref<MoveableUi> self(this);
  for (const MovePartSettings& part : movePartSettingsList) {
    if (part.moveAnim) {
      _closing = true;
      // The screen may be gone when the slide ends, so the callback tests a reference first.
      UIHelper::MoveToPosition(false, part, [self] {
        if (MoveableUi* me = self.Get()) me->Closed();
      });
    } else {
      UIHelper::JumpToPosition(false, part);
      UserInterface::Hide();
    }
  }
  // Without parts nothing in the loop would close the canvas.
  if (movePartSettingsList.empty()) UserInterface::Hide();
}

void MoveableUi::Closed() {
  _closing = false;
  UserInterface::Hide();
}

}  // namespace mk
